/*
 * Turns game events into vibrations. The constructor binds each listed event to one fixed
 * vibration type through RegisterFeedback, and those callbacks end in PlayVibration, which reads
 * the player's setting at the moment of the event. Counter ticks take a path of their own through
 * OnCounterTick, because they can follow each other quickly and need a throttle.
 */
#include "game/gameplay/effects/FeedbackController.h"

#include "engine/time/Clock.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/BadgesEvents.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/ChestRoomEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/events/SkinTeasingEvents.h"
#include "game/foundation/events/WordsEvents.h"

namespace Game {

FeedbackController::FeedbackController(IVibrationManager& vibration, GameModel& model) : _vibration(vibration), _model(model) {
    using V = VibrationType;
    RegisterFeedback(ChestRoomEvents::ChestOpened, V::Double);
    RegisterFeedback(ChestRoomEvents::BestPrizeCollected, V::Triple);
    // Thrown and Received carry a CollectableType, so these calls resolve to the template overload
    // in the header, which drops the payload.
    RegisterFeedback(CollectablesEvents::Thrown, V::Heavy);
    RegisterFeedback(CollectablesEvents::Received, V::Medium);
    RegisterFeedback(BattleEvents::Failed, V::HeavyTriple);
    RegisterFeedback(GameEvents::Click, V::Medium);
    RegisterFeedback(GameEvents::FinalKick, V::Double);
    RegisterFeedback(GameEvents::Confetti, V::Double);
    RegisterFeedback(GameEvents::FireworksShot, V::Medium);
    RegisterFeedback(GameEvents::FireworksExplosion, V::Double);
    RegisterFeedback(GameEvents::HeroDamaged, V::Double);
    RegisterFeedback(GameEvents::HeroDead, V::HeavyTriple);
    RegisterFeedback(GameEvents::LastWallBroken, V::HeavyTriple);
    RegisterFeedback(GameEvents::MultiplierReached, V::Heavy);
    RegisterFeedback(GameEvents::PowerCharge, V::Heavy);
    RegisterFeedback(GameEvents::PowerCharged, V::Triple);
    RegisterFeedback(GameEvents::Upgrade, V::Triple);
    RegisterFeedback(GameEvents::WallCollided, V::HeavyTriple);
    RegisterFeedback(MonsterEvents::Activated, V::Triple);
    RegisterFeedback(MonsterEvents::Attack, V::Normal);
    RegisterFeedback(MonsterEvents::Upgrade, V::Triple);
    RegisterFeedback(MonsterEvents::Downgrade, V::Triple);
    RegisterFeedback(BigBossEvents::PowerCharge, V::Medium);
    RegisterFeedback(BigBossEvents::Projectile, V::Normal);
    RegisterFeedback(BadgesEvents::Shown, V::Triple);
    RegisterFeedback(SkinTeasingEvents::SkinCollected, V::Triple);
    RegisterFeedback(WordsEvents::LetterCollected, V::Triple);
    if (App::IsIOS) AddListener(GameEvents::CounterTick, {this, &FeedbackController::OnCounterTick});
}

// The type is captured by value, since the callback runs after this call has returned.
void FeedbackController::RegisterFeedback(const Zelmo::ZelmoEvent<>& event, VibrationType type) {
    AddListener(event, {this, [this, type] { PlayVibration(type); }});
}

// Asking the model here, not at registration, lets a change of the setting take effect at the next
// event without binding anew.
void FeedbackController::PlayVibration(VibrationType type) {
    if (_model.IsVibrationEnabled()) _vibration.PlayVibration(type);
}

void FeedbackController::OnCounterTick() {
    const double now = qv::Time::UnscaledNow();
    // A dropped tick leaves _lastCounterTick alone, so a steady stream still gets through: with
    // ticks at 10.00, 10.05 and 10.10 s, the second is dropped (0.05 < 0.067) and the third plays,
    // measured from 10.00.
    if (now - _lastCounterTick < kCounterTickInterval) return;
    PlayVibration(VibrationType::Light);
    _lastCounterTick = now;
}

}  // namespace Game
