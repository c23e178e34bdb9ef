/*
 * Weighs what a mission still needs against what the player can still get: unowned hats, unowned
 * monsters or the level number. Types without such a limit pass.
 */
#include "game/features/missions/MissionsValidator.h"

#include <algorithm>

namespace Game {

int MissionsValidator::NotOwnedHatsCount() const {
    if (!_skins.IsInitialized() || _skins.GetSkinsCount(SkinType::Hat) == 0) return 0;
    return _skins.GetNotOwnedSkinsCount(SkinType::Hat, SkinRarity::Common);
}

bool MissionsValidator::IsMissionValid(const MissionData& mission) const {
    const MissionDefinition* definition = _settings.GetDefinition(mission.Type());
    if (!definition) return false;
    // The iteration indexes the goals from 0: with three goals, 0 to 2 may be offered and 3 may
    // not.
    if (definition->IsFinite && mission.Iteration() >= definition->TotalGoals()) return false;
    return IsMissionGoalValid(mission);
}

bool MissionsValidator::IsMissionGoalValid(const MissionData& mission) const {
    if (mission.State() == MissionState::Completed) return true;
    const MissionDefinition* definition = _settings.GetDefinition(mission.Type());
    if (!definition) return false;
    const int64_t goal = definition->GetGoalValue(mission.Iteration());
    // A record on the board counts towards its own goal; one that is not yet chosen starts from 0.
    const int64_t done = mission.State() == MissionState::Disabled ? 0 : std::clamp<int64_t>(mission.Value(), 0, goal);
    // A goal of 5 with 3 done leaves 2, so two unowned hats are enough; the same record while
    // Disabled would need five. The clamp keeps this from going negative.
    const int64_t left = goal - done;
    switch (mission.Type()) {
        case MissionType::CollectHatsOnLevel:
        case MissionType::UnlockHats: return NotOwnedHatsCount() >= left;
        case MissionType::CompleteLevels: return left <= _player.LevelNumber();
        case MissionType::UnlockMonsters: return _monsters.GetNotOwnedMonstersCount() >= left;
        default: return true;
    }
}

}  // namespace Game
