/*
 * Runs the opening of chest gates from their signals. Loading a level subscribes to each gate; a
 * counter change then starts a scale pulse, and a charge starts the shrink together with
 * GemsRoutine, which spreads the gems, claims the reward and launches one Fly per gem. Pulse,
 * shrink and GemsRoutine share the gate's opening host, whereas Spread and Fly run on the gems
 * themselves, so stopping an opening means stopping both places. Routines hold handles to gates
 * and gems and check them after waits, because a level can be torn down in between.
 */
#include "game/gameplay/gates/ChestGatesController.h"

#include "engine/math/Random.h"
#include "framework/animation/Tweener.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

// Draws points in the enclosing cube until one falls inside the ball: (0.9, 0.9, 0) has squared
// length 1.62 and is drawn again. This avoids the crowding at the centre that a random direction
// times a random length would give. About half the draws are kept, so the loop ends quickly.
qv::Vec3 InsideUnitSphere() {
    qv::Random& random = qv::SharedRandom();
    for (;;) {
        const qv::Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1) return p;
    }
}

}  // namespace

ChestGatesController::ChestGatesController(Zelmo::ViewList<ChestGateView>& gates, const ChestGatesSettings& settings,
                                           IGemsAnchor& gemsAnchor)
    : _gates(gates), _settings(settings), _gemsAnchor(gemsAnchor) {
    AddListener(LevelEvents::Restart, {this, &ChestGatesController::OnLevelRestart});
    AddListener(LevelEvents::Loaded, {this, &ChestGatesController::OnLevelLoaded});
    AddListener(LevelEvents::Clear, {this, &ChestGatesController::OnLevelClear});
}

void ChestGatesController::OnLevelLoaded() {
    // Dropping old subscriptions first keeps a second load without a clear from adding the
    // listeners twice, which would run each opening step twice.
    OnLevelClear();
    for (ChestGateView* gate : _gates) {
        if (!gate) continue;
        gate->ResetState();
        gate->Charged.AddListener({this, &ChestGatesController::OnGateCharged});
        gate->CounterChanged.AddListener({this, &ChestGatesController::OnCounterChanged});
        _subscribed.emplace_back(gate);
    }
}

// Works from the remembered handles rather than _gates, so exactly the gates that were subscribed
// are released, and those already destroyed are skipped.
void ChestGatesController::OnLevelClear() {
    for (auto& handle : _subscribed)
        if (ChestGateView* gate = handle.Get()) {
            gate->Charged.RemoveListener({this, &ChestGatesController::OnGateCharged});
            gate->CounterChanged.RemoveListener({this, &ChestGatesController::OnCounterChanged});
        }
    _subscribed.clear();
}

void ChestGatesController::OnLevelRestart() {
    for (ChestGateView* gate : _gates) {
        if (!gate) continue;
        // The opening runs on the gate and its gems: stop it there, or it would pay and show gems after the restart.
        gate->Owner().StopAllRoutines();
        gate->OpeningHost().StopAllRoutines();
        for (qv::GameObject* gem : gate->Gems()) {
            gem->StopAllRoutines();
            // A gem may have been stopped halfway through its spread or flight, or hidden on
            // arrival; it goes back to the container's origin and is shown again, ready for the
            // next ShowGems.
            gem->SetLocalPosition(qv::Vec3(0));
            gate->ShowGem(*gem, true);
        }
        gate->ResetState();
    }
    StopAllRoutines();
}

void ChestGatesController::OnCounterChanged(ChargeableGate* gate) {
    auto* chest = dynamic_cast<ChestGateView*>(gate);
    if (!chest) return;
    // The chest's own animations share one host, so each starts by ending the last; the counter's tweens run
    // on the gate itself and never cut the opening short, whichever controller hears the gate first.
    qv::GameObject& host = chest->OpeningHost();
    // This ends whatever runs on the host, including GemsRoutine, so a pulse has to come before
    // the charge that opens the gate, not after it.
    host.StopAllRoutines();
    qv::Handle<ChestGateView> target(chest);
    host.StartRoutine(Zelmo::Tweener::Tween(_settings.PulseDuration, _settings.PulseCurve, [target](float scale) {
        if (ChestGateView* g = target.Get()) g->SetChestScale(scale);
    }));
}

void ChestGatesController::OnGateCharged(ChargeableGate* gate) {
    auto* chest = dynamic_cast<ChestGateView*>(gate);
    if (!chest) return;
    qv::Handle<ChestGateView> target(chest);
    qv::GameObject& host = chest->OpeningHost();
    // Must precede both StartRoutine calls below: it ends a pulse that would fight the shrink over
    // the chest's scale, and placed later it would end the shrink or the gems routine too.
    host.StopAllRoutines();
    host.StartRoutine(Zelmo::Tweener::Tween(_settings.HideDuration, Zelmo::Easing::SlowBackIn, [target](float r) {
        if (ChestGateView* g = target.Get()) {
            g->SetChestScale(1 - r);
            g->SetRewardsScale(1 - r);
        }
    }));
    DispatchEvent(BonusEvents::ChestActivated);
    DispatchEvent(GameEvents::FireworksShot);
    chest->PlayFireworksFX();
    host.StartRoutine(GemsRoutine(this, target));
}

// Static, with the controller passed as a plain pointer: self and its settings are read again
// after the waits, so the controller has to outlive the routine. The gate is a handle and is
// tested after each wait.
qv::Routine ChestGatesController::GemsRoutine(ChestGatesController* self, qv::Handle<ChestGateView> gate) {
    const ChestGatesSettings& settings = self->_settings;
    co_await qv::Seconds(settings.GemsSpreadDelay);
    if (!gate) co_return;
    gate->ShowGems();
    self->DispatchEvent(GameEvents::FireworksExplosion);
    const Zelmo::EasingFunction spreadEasing = Zelmo::Easing::GetEasingMethod(settings.GemsSpreadEasing);
    for (qv::GameObject* gem : gate->Gems()) {
        gem->StopAllRoutines();
        gate->ShowGem(*gem, true);
        // The random point is scaled to lie within GemsSpreadDistance of the container's origin,
        // in local units, and each gem gets its own.
        gem->StartRoutine(Spread(qv::Handle<qv::GameObject>(gem), InsideUnitSphere() * settings.GemsSpreadDistance,
                                 settings.GemsSpreadDuration, spreadEasing));
    }
    co_await qv::Seconds(settings.GemsFlyingDelay);
    if (!gate) co_return;
    // Paid as the flights begin, whatever the hero's state: the keys are spent.
    self->DispatchEvent(CollectablesEvents::Claim, CollectableClaimData{CollectableType::Gem, gate->Rewards()});

    std::vector<qv::GameObject*> gems = gate->Gems();
    const qv::Vec3 anchor = self->_gemsAnchor.Position();
    // Nearest to the counter leaves first. Squared distances give the same order without a square
    // root, and gems at equal distance keep their authored order.
    std::stable_sort(gems.begin(), gems.end(), [anchor](qv::GameObject* a, qv::GameObject* b) {
        const qv::Vec3 da = a->Position() - anchor, db = b->Position() - anchor;
        return glm::dot(da, da) < glm::dot(db, db);
    });
    // The raw pointers are good only until the next wait, so the order is kept as handles for the
    // staggered launches.
    std::vector<qv::Handle<qv::GameObject>> order(gems.begin(), gems.end());
    for (size_t i = 0; i < order.size(); ++i) {
        if (!gate) co_return;
        if (qv::GameObject* gem = order[i].Get()) {
            // Ends a spread still in progress, which would otherwise keep writing the gem's
            // position against the flight.
            gem->StopAllRoutines();
            gem->StartRoutine(Fly(self, gate, order[i]));
        }
        // Waits between launches but not after the last: three gems take two steps.
        if (i + 1 < order.size()) co_await qv::Seconds(settings.GemsFlyingStep);
    }
}

qv::Routine ChestGatesController::Spread(qv::Handle<qv::GameObject> gem, qv::Vec3 end, float duration, Zelmo::EasingFunction easing) {
    if (!gem) co_return;
    gem->SetLocalPosition(qv::Vec3(0));
    co_await Zelmo::Tweener::Tween(duration, [gem, end, easing](float r) {
        if (qv::GameObject* g = gem.Get()) {
            // The position is eased but the spin is not: at r = 0.25 the gem has turned 90
            // degrees, and it completes one full turn by the end.
            g->SetLocalPosition(end * easing(r));
            Zelmo::TransformExtensions::SetLocalRotationY(*g, 360.0f * r);
        }
    });
}

qv::Routine ChestGatesController::Fly(ChestGatesController* self, qv::Handle<ChestGateView> gate, qv::Handle<qv::GameObject> gem) {
    if (!gem) co_return;
    const qv::Vec3 start = gem->Position();
    const Zelmo::EasingFunction easing = Zelmo::Easing::GetEasingMethod(self->_settings.GemsFlyingEasing);
    IGemsAnchor* anchor = &self->_gemsAnchor;
    co_await Zelmo::Tweener::Tween(self->_settings.GemsFlyingTime, [gem, start, easing, anchor](float r) {
        if (qv::GameObject* g = gem.Get()) {
            // The anchor is read on every step, so the gem homes in on a counter that moves with
            // the camera or hero. With an eased value of 0.5 it is halfway between its start and
            // the anchor's present position.
            g->SetPosition(start + (anchor->Position() - start) * easing(r));
            Zelmo::TransformExtensions::SetLocalRotationY(*g, 360.0f * r);
        }
    });
    // Either object may have gone during the flight; then there is no gem to hide and no tick is
    // sent.
    if (!gem || !gate) co_return;
    gate->ShowGem(*gem, false);
    self->DispatchEvent(GameEvents::CounterTick);
}

}  // namespace Game
