#pragma once
// Counts one mission type's progress: one step for each of its event (a wall broken, a gem collected, a
// level loaded ...) while the mission is Active, completing it with its reward fixed when the goal is reached.
// Every controller saves the whole model when a level completes or restarts.
//
//     CreateController<MissionStateController>(Zelmo::Arguments{record});   // one per record, by the popup
//
// Lifetime: a child of the missions popup's controller from the first player-state load on; follows its
// record by reference (the model keeps the record for its whole life).
#include "framework/core/Controller.h"
#include "game/features/missions/MissionsModel.h"
#include "game/features/missions/MissionsService.h"

namespace Game {

class MissionStateController : public Zelmo::Controller {
public:
    MissionStateController(MissionData& mission, MissionsModel& model, MissionsSettings& settings, MissionsService& service,
                           PlayerStateData& player);

    bool IsMissionActive() const;
    void IncreaseValue();

protected:
    void OnInitialized() override;

private:
    void SaveState() { _model.SaveState(); }
    void ResetValue();

    MissionData& _mission;
    MissionsModel& _model;
    MissionsSettings& _settings;
    MissionsService& _service;
    PlayerStateData& _player;
};

}  // namespace Game
