/*
 * Shows one mission slot by switching between three state objects: active, completed and locked.
 * SetState switches at once, while the four routines bring in the next object, wait for its tween
 * and then turn off the previous one. Setters skip parts that are absent or gone, so a partly
 * built slot still works. Claim clicks leave through ClaimClicked with the item itself as the
 * argument, so one listener can serve several slots.
 */
#include "game/features/missions/MissionsItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/formatters/CompositeFormat.h"

namespace Game {

void MissionsItemView::SetParts(const Parts& parts) {
    // Detaching from the old button has to come before the handles are replaced; otherwise one
    // slot could report claims from two buttons.
    if (auto* old = _claimButton.Get()) old->Clicked().RemoveListener({this, &MissionsItemView::OnClaim});
    _activeState = parts.ActiveState;
    _completedState = parts.CompletedState;
    _lockedState = parts.LockedState;
    _tweenActiveToCompleted = parts.TweenActiveToCompleted;
    _tweenCompletedToActive = parts.TweenCompletedToActive;
    _tweenCompletedToLocked = parts.TweenCompletedToLocked;
    _tweenLockedToActive = parts.TweenLockedToActive;
    _descriptionText = parts.DescriptionText;
    _progressText = parts.ProgressText;
    _rewardsText = parts.RewardsText;
    _cooldownTimer = parts.CooldownTimer;
    _progressBar = parts.ProgressBar;
    _claimButton = parts.ClaimButton;
    _skipButton = parts.SkipButton;
    if (parts.ClaimButton) parts.ClaimButton->Clicked().AddListener({this, &MissionsItemView::OnClaim});
}

// Falls back to the item's own position when there is no claim button or it has no RectTransform,
// so callers get a usable point either way.
qv::Vec3 MissionsItemView::ClaimPosition() const {
    auto* button = _claimButton.Get();
    auto* rect = button ? button->Owner().GetComponent<qv::ui::RectTransform>() : nullptr;
    return rect ? rect->WorldPosition() : Owner().Position();
}

void MissionsItemView::SetSkipInteractable(bool value) {
    if (auto* skip = _skipButton.Get()) skip->IsInteractable = value;
}

// Disabled matches none of the three, so it leaves the slot with every state object off. The skip
// button accepts taps in Cooldown alone.
void MissionsItemView::SetState(MissionState state) {
    if (auto* o = _activeState.Get()) o->SetActive(state == MissionState::Active);
    if (auto* o = _completedState.Get()) o->SetActive(state == MissionState::Completed);
    if (auto* o = _lockedState.Get()) o->SetActive(state == MissionState::Cooldown);
    SetSkipInteractable(state == MissionState::Cooldown);
}

// The fraction goes to the bar as given, without being derived from current and goal, so the
// caller keeps the two in step: 3, 10 and 0.3 show "3/10" on a bar 30% full.
void MissionsItemView::SetProgress(int current, int goal, float fraction) {
    CurrentValue = current;
    if (auto* text = _progressText.Get()) text->SetText(Zelmo::CompositeFormat::Format(ProgressTextFormat, {current, goal}));
    if (auto* bar = _progressBar.Get()) bar->SetFillAmount(fraction);
}

void MissionsItemView::SetDescription(const std::string& text) {
    if (auto* label = _descriptionText.Get()) label->SetText(text);
}

void MissionsItemView::SetRewards(int64_t amount, const Zelmo::LongFormatter& formatter) {
    if (auto* text = _rewardsText.Get()) text->SetText("<sprite=0>" + formatter.Format(amount));
}

void MissionsItemView::SetTimer(int64_t seconds) {
    if (auto* timer = _cooldownTimer.Get()) timer->SetTime(seconds);
}

qv::Routine MissionsItemView::Transition(MissionsItemView* self, qv::Handle<qv::GameObject> from,
                                         qv::Handle<qv::GameObject> to, qv::Handle<Zelmo::Tween> tween) {
    // Both objects are on while the tween plays, because the incoming one must be active to be
    // seen animating. Without a tween the swap happens with no wait.
    if (auto* target = to.Get()) target->SetActive(true);
    if (auto* animation = tween.Get()) co_await animation->AnimationRoutine();
    // Resolved after the wait, since the object may have been destroyed while the tween was
    // playing.
    if (auto* old = from.Get()) old->SetActive(false);
    (void)self;
}

qv::Routine MissionsItemView::ActiveToCompletedRoutine() {
    return Transition(this, _activeState, _completedState, _tweenActiveToCompleted);
}

qv::Routine MissionsItemView::CompletedToActiveRoutine() {
    return Transition(this, _completedState, _activeState, _tweenCompletedToActive);
}

qv::Routine MissionsItemView::CompletedToLockedRoutine() {
    SetSkipInteractable(false);
    // A local copy of the handle lets the last step run without touching the item, which may be
    // gone once the animation ends.
    qv::Handle<CtaButton> skip = _skipButton;
    co_await Transition(this, _completedState, _lockedState, _tweenCompletedToLocked);
    if (auto* button = skip.Get()) button->IsInteractable = true;
}

qv::Routine MissionsItemView::LockedToActiveRoutine() {
    // This is a plain function that returns a routine, so the button is disabled at the call
    // itself. It stays disabled until the slot is locked again.
    SetSkipInteractable(false);
    return Transition(this, _lockedState, _activeState, _tweenLockedToActive);
}

std::string MissionsItemView::Description() const {
    auto* text = _descriptionText.Get();
    return text ? text->GetText() : std::string();
}
std::string MissionsItemView::ProgressText() const {
    auto* text = _progressText.Get();
    return text ? text->GetText() : std::string();
}
std::string MissionsItemView::RewardsText() const {
    auto* text = _rewardsText.Get();
    return text ? text->GetText() : std::string();
}
std::string MissionsItemView::TimerText() const {
    auto* timer = _cooldownTimer.Get();
    // Looks for the text on the timer's own object, so the layout has to place both components
    // together.
    auto* text = timer ? timer->Owner().GetComponent<qv::ui::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

// During a transition two objects are on and this order decides: active to completed reports
// Completed at once, while completed to locked still reports Completed until the tween ends.
MissionState MissionsItemView::ShownState() const {
    if (auto* o = _completedState.Get(); o && o->ActiveSelf()) return MissionState::Completed;
    if (auto* o = _lockedState.Get(); o && o->ActiveSelf()) return MissionState::Cooldown;
    if (auto* o = _activeState.Get(); o && o->ActiveSelf()) return MissionState::Active;
    return MissionState::Disabled;
}

}  // namespace Game
