/*
 * Turns game events into sounds. RegisterSound binds an event to one fixed id, collected items
 * choose theirs by type through ReceivedSound, and growing gems are heard from the model's own
 * event. These paths meet in PlaySound, which checks the player's setting and hands the id to
 * SoundService, where the choice of clip, the throttling and ids without a record are dealt with.
 */
#include "game/gameplay/effects/SoundController.h"

#include "game/foundation/events/BadgesEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/ChestRoomEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/GatesEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/events/TournamentEvents.h"
#include "game/foundation/events/WordsEvents.h"

namespace Game {

SoundController::SoundController(GameModel& model, SoundService& service) : _model(model), _service(service) {
    using S = SoundID;
    RegisterSound(LevelEvents::Failed, S::LevelFailed);
    RegisterSound(LevelEvents::Revive, S::LevelRevive);
    RegisterSound(BigBossEvents::BattleMiddle, S::AttackStarted);
    RegisterSound(BigBossEvents::BattleFailed, S::PowerExplosion);
    RegisterSound(BigBossEvents::BattleWin, S::PowerExplosion);
    RegisterSound(BigBossEvents::Projectile, S::Projectile);
    RegisterSound(ChestRoomEvents::ChestOpened, S::ChestOpening);
    RegisterSound(ChestRoomEvents::BestPrizeCollected, S::BestPrize);
    RegisterSound(MonsterEvents::Attack, S::Projectile);
    RegisterSound(MonsterEvents::Collected, S::MonsterCollected);
    RegisterSound(MonsterEvents::Upgrade, S::MonsterUpgrade);
    RegisterSound(MonsterEvents::Downgrade, S::MonsterDowngrade);
    RegisterSound(BonusEvents::ChestActivated, S::BonusChestActivated);
    RegisterSound(BonusEvents::ChestOpened, S::BonusChestOpening);
    RegisterSound(GameEvents::CounterTick, S::GemsCounter);
    RegisterSound(GatesEvents::EvoGateCharged, S::MonsterCollected);
    RegisterSound(GameEvents::HeroDamaged, S::Obstacle);
    RegisterSound(GameEvents::Upgrade, S::UpgradeButton);
    RegisterSound(GameEvents::Confetti, S::Confetti);
    RegisterSound(GameEvents::FireworksShot, S::FireworksShot);
    RegisterSound(GameEvents::FireworksExplosion, S::FireworksExplosion);
    RegisterSound(GameEvents::HeroFootstep, S::Footstep);
    RegisterSound(GameEvents::HatCollected, S::MonsterUpgrade);
    RegisterSound(GameEvents::PowerShot, S::PowerShot);
    RegisterSound(GameEvents::PowerExplosion, S::PowerExplosion);
    RegisterSound(GameEvents::PowerStartCharging, S::AttackStarted);
    // Some events share an id, and SoundService keeps the minimum interval and the order of
    // variants per id, not per event. MultiplierReached and WallCollided both ask for
    // WallBreaking: when that id has a MinInterval and both fire within it, the second request is
    // dropped.
    RegisterSound(GameEvents::MultiplierReached, S::WallBreaking);
    RegisterSound(GameEvents::WallCollided, S::WallBreaking);
    RegisterSound(GameEvents::LastWallBroken, S::WallSlowMo);
    RegisterSound(GameEvents::WinPopupShown, S::LevelCompleted);
    RegisterSound(BadgesEvents::Shown, S::BadgeShown);
    RegisterSound(WordsEvents::LetterCollected, S::GemsClaim);
    RegisterSound(TournamentEvents::AnimateStars, S::GemsClaim);
    // Bound with the payload kept, unlike the callbacks of RegisterSound, because the pick-up
    // sound depends on the item's type.
    AddListener(CollectablesEvents::Received, Zelmo::Callback<CollectableType>{this, &SoundController::OnCollectableReceived});
    AddListener(CollectablesEvents::Thrown, Zelmo::Callback<CollectableType>{this, &SoundController::OnCollectableThrown});
    // This event belongs to the model, so the listener is added on it directly.
    _model.GemsIncreased.AddListener({this, &SoundController::OnGemsIncreased});
}

void SoundController::RegisterSound(const Zelmo::ZelmoEvent<>& event, SoundID id) {
    AddListener(event, {this, [this, id] { PlaySound(id); }});
}

void SoundController::PlaySound(SoundID id) {
    // The 1 leaves the loudness to the Volume of the id's record, which SoundService multiplies by
    // it.
    if (_model.IsSoundEnabled()) _service.PlaySound(id, 1);
}

SoundID SoundController::ReceivedSound(CollectableType type) {
    switch (type) {
    case CollectableType::Gem: return SoundID::CollectGem;
    case CollectableType::Key: return SoundID::CollectKey;
    case CollectableType::Downgrader: return SoundID::CollectDowngrader;
    // A type without a case of its own lands here, so a new collectable sounds like an orb until
    // it gets one.
    default: return SoundID::CollectOrb;  // energy, upgraders, eggs, heal spheres
    }
}

}  // namespace Game
