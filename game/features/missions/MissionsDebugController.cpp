/*
 * Polls the number keys each update and returns after the first one pressed, even if its slot had
 * nothing to complete. Complete repeats the finishing steps of MissionStateController (reward,
 * completion, event) but skips its level requirement.
 */
#include "game/features/missions/MissionsDebugController.h"

#include "game/foundation/events/MissionsEvents.h"

namespace Game {

void MissionsDebugController::Update(float) {
    for (int slot = 0; slot < 3; ++slot)
        if (_input.KeyPressed(std::to_string(slot + 1))) {
            Complete(_model.GetActiveMission(slot));
            return;
        }
    if (_input.KeyPressed("0")) {
        _model.SpeedUpCooldown();
        return;
    }
    if (_input.KeyPressed("4"))
        for (MissionData* mission : _model.GetActiveMissions())
            if (mission->State() == MissionState::Active) {
                Complete(mission);
                return;
            }
}

void MissionsDebugController::Complete(MissionData* mission) {
    // Covers an empty slot, and keeps a mission that is completed or cooling down from being
    // rewarded again.
    if (!mission || mission->State() != MissionState::Active) return;
    mission->SetRewards(_service.GetMissionRewards());
    mission->Complete();
    DispatchEvent(MissionsEvents::Completed);
}

}  // namespace Game
