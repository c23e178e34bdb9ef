/*
 * Turns game events into changes of the model's counters and copies the result to the views, so
 * the model holds the true number while a view may lag behind it during a claim. The count-up runs
 * on the controller and the icon pulse on the view's object, so either can be restarted without
 * ending the other. The layout controller places and slides the counters by their own active
 * flags, which UpdateVisibility sets, so Reset has to run before the slide-in starts.
 */
#include "game/ui/hud/CounterControllers.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <cmath>

namespace Game {

BaseCounterController::BaseCounterController(CollectableType type, BaseCounterView& view, GameModel& model,
                                             const CountersSettings& settings)
    : _type(type), _view(view), _model(model), _settings(settings) {
    AddListener(LevelEvents::Loaded, {this, &BaseCounterController::Reset});
    AddListener(LevelEvents::Restart, {this, &BaseCounterController::Reset});
    // These three events carry a collectable type, so each handler compares it with _type and
    // ignores the rest.
    AddListener(CollectablesEvents::Thrown, Zelmo::Callback<CollectableType>{this, &BaseCounterController::OnThrown});
    AddListener(CollectablesEvents::Received, Zelmo::Callback<CollectableType>{this, &BaseCounterController::OnReceived});
    AddListener(CollectablesEvents::Claim, Zelmo::Callback<CollectableClaimData>{this, &BaseCounterController::OnClaim});
}

void BaseCounterController::UpdateVisibility() { _view.Owner().SetActive(_model.IsEnabledUI); }

void BaseCounterController::ShowModelValue() { _view.SetValue(_model.GetCollectableValue(_type)); }

void BaseCounterController::Reset() {
    StopAllRoutines();  // a count-up running on would write the old level's numbers over the reset one
    _model.SetCollectableValue(_type, _type == CollectableType::Egg ? _model.BallLevel : 0);
    ShowModelValue();
    UpdateVisibility();
}

void BaseCounterController::OnThrown(const CollectableType& type) {
    if (type == _type) Change(-1);
}

void BaseCounterController::OnReceived(const CollectableType& type) {
    if (type == _type) Change(1);
}

void BaseCounterController::Change(int delta) {
    _model.ChangeCollectableValue(_type, delta);
    ShowModelValue();
    PulseIcon();
}

// Restarts the pulse from its beginning, so that two pulses never write the icon's scale together.
// The tween holds the view by a checked handle but the curve by a plain pointer, so the settings
// have to outlive it.
void BaseCounterController::PulseIcon() {
    if (!_view.Owner().ActiveInHierarchy()) return;
    _view.Owner().StopAllRoutines();
    qv::Handle<BaseCounterView> view = &_view;
    const Zelmo::AnimationCurve* curve = &_settings.IconPulseCurve;
    _view.Owner().StartRoutine(Zelmo::Tweener::Tween(_settings.IconPulseDuration, [view, curve](float ratio) {
        if (view) view->SetIconScale(curve->Evaluate(ratio));
    }));
}

void BaseCounterController::OnClaim(const CollectableClaimData& claim) {
    if (claim.Type != _type) return;
    // The whole claim enters the model at once and only the display counts up. A second claim
    // therefore starts from the first one's full total: 10 with a claim of 5 makes 15, and a
    // further 5 counts from 15 to 20. The sum stops at the limit of int instead of wrapping.
    const int start = _model.GetCollectableValue(_type);
    const int end = qv::SaturatingAdd(start, claim.Amount);
    _model.SetCollectableValue(_type, end);
    StopAllRoutines();  // an earlier count-up ends where it was
    StartRoutine(CountUp(this, start, end));
}

// Each pass writes the number before it waits, so the pass that reaches ratio 1 still shows its
// result. A duration of 0 or less gives ratio 1 at once, without a division.
qv::Routine BaseCounterController::CountUp(BaseCounterController* self, int start, int end) {
    float timer = 0;
    const float duration = self->_settings.ClaimDuration;
    for (float elapsed = 0;;) {
        const float ratio = duration > 0 ? qv::Clamp01(elapsed / duration) : 1;
        // A pickup during the count-up raises the model past `end`: it shows at once and stays shown.
        const int64_t picked = int64_t{self->_model.GetCollectableValue(self->_type)} - end;
        // From 10 to 15 at ratio 0.5 this is floor(12.5) = 12; one pick-up in the meantime makes
        // the model 16, so picked is 1 and 13 is shown.
        const double shown = std::floor(start + ratio * (double(end) - start)) + static_cast<double>(picked);
        self->_view.SetValue(qv::SaturatingCast<int>(shown));
        if (ratio >= 1) break;
        co_await qv::NextTick();
        const float dt = qv::Time::Delta();
        elapsed += dt;
        timer += dt;
        // Restarting the pulse on every tick would hold the icon at the start of its curve, hence
        // the minimum interval.
        if (timer >= self->_settings.PulseMinInterval) {
            timer = 0;
            self->PulseIcon();
        }
    }
    self->ShowModelValue();
}

BallsCounterController::BallsCounterController(BallsCounterView& view, GameModel& model, const CountersSettings& settings,
                                               Zelmo::ViewList<BallView>& balls)
    : PickupCounterController(view, model, settings, balls), _balls(view) {
    AddListener(LevelEvents::Restart, {this, &BallsCounterController::UpdateIcon});
    AddListener(GameEvents::UpdateBallsBalance, {this, &BallsCounterController::ShowModelValue});
}

void BallsCounterController::UpdateIcon() {
    _balls.SetIcon(UiKit::Sprites().Get(_model.IsFabletsMode ? _settings.SnarecapIconSprite : _settings.EggIconSprite));
}

CountersLayoutController::CountersLayoutController(CountersLayoutView& view, const CountersSettings& settings)
    : _view(view), _settings(settings) {
    AddListener(LevelEvents::Restart, {this, &CountersLayoutController::Hide});
    AddListener(LevelEvents::Loaded, {this, &CountersLayoutController::Hide});
    AddListener(LevelEvents::Started, {this, &CountersLayoutController::SlideIn});
    AddListener(LevelEvents::Completed, {this, &CountersLayoutController::SlideOut});
}

// Stopping the routines keeps a slide still under way from moving counters or switching the column
// on or off after the reset.
void CountersLayoutController::Hide() {
    _view.Owner().SetActive(false);
    StopAllRoutines();
}

void CountersLayoutController::SlideIn() { StartRoutine(SlideInRoutine(this)); }

void CountersLayoutController::SlideOut() { StartRoutine(SlideOutRoutine(this)); }

namespace {
void SetX(BaseCounterView& counter, float x) {
    if (auto* rect = counter.RectTransform()) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

/// Moves one counter's x over `seconds` of scaled time.
qv::Routine Slide(qv::Handle<BaseCounterView> counter, Zelmo::FloatRange range, float seconds, bool in) {
    // Leaving runs the range backwards: at ratio 0.5 QuadOut gives 0.75, so a counter sliding out
    // is at 0.25 of the range.
    const Zelmo::EasingFunction ease = Zelmo::Easing::GetEasingMethod(in ? Zelmo::EasingType::CircOut : Zelmo::EasingType::QuadOut);
    co_await Zelmo::Tweener::Tween(seconds, [counter, range, ease, in](float ratio) {
        if (counter) SetX(*counter, range.Evaluate(in ? ease(ratio) : 1 - ease(ratio)));
    });
}
}  // namespace

qv::Routine CountersLayoutController::SlideInRoutine(CountersLayoutController* self) {
    const auto& counters = self->_view.Counters();
    const Zelmo::FloatRange range = self->_settings.PositionRange;
    // The shown counters close up, so a level without keys leaves no gap in the column.
    float top = counters.empty() || !counters.front()->RectTransform() ? 0 : counters.front()->RectTransform()->AnchoredPosition().y;
    // With rows 104 high and the first at -250, a hidden second counter lets the third take -250 -
    // 104 - 14 = -368. The first counter's y is never altered, so it stays a fixed starting point
    // for every level.
    for (BaseCounterView* counter : counters) {
        SetX(*counter, range.Min);
        auto* rect = counter->RectTransform();
        // The column is still inactive here, so ActiveInHierarchy would be false for every
        // counter; ActiveSelf gives the counter's own flag.
        if (!rect || !counter->Owner().ActiveSelf()) continue;
        rect->SetAnchoredPosition({range.Min, top});
        top -= rect->SizeDelta().y + 14;
    }
    // Switched on only after the placing, so no counter appears at its old position.
    self->_view.Owner().SetActive(true);
    co_await qv::Seconds(self->_settings.Delay);
    for (BaseCounterView* counter : counters) {
        if (!counter->Owner().ActiveSelf()) continue;
        // Each slide is a routine of its own, so the next counter can set off after Delay while
        // this one is still moving.
        self->StartRoutine(Slide(counter, range, self->_settings.ShowDuration, true));
        co_await qv::Seconds(self->_settings.Delay);
    }
}

qv::Routine CountersLayoutController::SlideOutRoutine(CountersLayoutController* self) {
    const auto& counters = self->_view.Counters();
    // The bottom counter leaves first, the reverse of the slide-in.
    for (auto it = counters.rbegin(); it != counters.rend(); ++it) {
        if (!(*it)->Owner().ActiveSelf()) continue;
        self->StartRoutine(Slide(*it, self->_settings.PositionRange, self->_settings.ShowDuration, false));
        co_await qv::Seconds(self->_settings.Delay);
    }
    self->_view.Owner().SetActive(false);
}

}  // namespace Game
