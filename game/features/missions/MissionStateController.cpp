/*
 * Each instance ties one mission record to the event that advances it. CountedEvent picks that
 * event from the mission type at initialization, and each dispatch then runs IncreaseValue, which
 * counts a step if IsMissionActive allows it. Reaching the goal fixes the reward, completes the
 * record and sends MissionsEvents::Completed, which the heads-up button uses to refresh its badge.
 * Steps change the record in memory; this class saves the model when a level completes or
 * restarts.
 */
#include "game/features/missions/MissionStateController.h"

#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/GatesEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MissionsEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

namespace {

/// The event that counts one step of each type; null for a type that counts nothing.
const Zelmo::ZelmoEvent<>* CountedEvent(MissionType type) {
    switch (type) {
        // Both wall types count the same event; what sets BreakWallsInLevel apart is the reset
        // that OnInitialized adds for it.
        case MissionType::BreakWallsInLevel:
        case MissionType::BreakWalls: return &GameEvents::WallBreak;
        case MissionType::CollectHatsOnLevel: return &GameEvents::HatCollected;
        case MissionType::CollectGems: return &CollectablesEvents::GemCollected;
        case MissionType::CollectKeys: return &CollectablesEvents::KeyCollected;
        case MissionType::CollectMonsters: return &MonsterEvents::Activated;
        case MissionType::DefeatBosses: return &BigBossEvents::BattleWin;
        case MissionType::FinishWithoutLoss: return &BattleEvents::FlawlessVictory;
        case MissionType::PassEvolutionGates: return &GatesEvents::EvoGatePassed;
        case MissionType::CompleteLevels: return &LevelEvents::Loaded;
        case MissionType::RunMeters: return &GameEvents::MeterPassed;
        case MissionType::ThrowEggs: return &CollectablesEvents::EggThrown;
        case MissionType::UnlockMonsters: return &MonsterEvents::Unlocked;
        case MissionType::UpgradeMultiplier: return &GameEvents::UpgradePower;
        case MissionType::UnlockHats: return &SkinShopEvents::NewSkinCollected;
    }
    return nullptr;
}

}  // namespace

MissionStateController::MissionStateController(MissionData& mission, MissionsModel& model, MissionsSettings& settings,
                                               MissionsService& service, PlayerStateData& player)
    : _mission(mission), _model(model), _settings(settings), _service(service), _player(player) {
    AddListener(LevelEvents::Completed, {this, &MissionStateController::SaveState});
    AddListener(LevelEvents::Restart, {this, &MissionStateController::SaveState});
}

void MissionStateController::OnInitialized() {
    // The walls must fall within one level, so the count starts over at each level start; the
    // other types carry theirs across levels.
    if (_mission.Type() == MissionType::BreakWallsInLevel)
        AddListener(LevelEvents::Started, {this, &MissionStateController::ResetValue});
    if (const Zelmo::ZelmoEvent<>* event = CountedEvent(_mission.Type()))
        AddListener(*event, {this, &MissionStateController::IncreaseValue});
}

bool MissionStateController::IsMissionActive() const {
    // Checked afresh at each event, so counting begins once the player's level number reaches
    // AvailableFromLevel; an equal number is enough.
    return _mission.State() == MissionState::Active && _player.LevelNumber() >= _settings.AvailableFromLevel;
}

void MissionStateController::ResetValue() {
    if (IsMissionActive()) _mission.ResetValue();
}

void MissionStateController::IncreaseValue() {
    if (!IsMissionActive()) return;
    _mission.IncrementValue();
    // With a goal of 10, the step from 8 to 9 returns here, while the step from 9 to 10 goes on to
    // completion.
    if (_mission.Value() < _mission.GoalValue()) return;
    // The reward is stored before Completed goes out, so a listener already finds it in the
    // record.
    _mission.SetRewards(_service.GetMissionRewards());
    _mission.Complete();
    DispatchEvent(MissionsEvents::Completed);
}

}  // namespace Game
