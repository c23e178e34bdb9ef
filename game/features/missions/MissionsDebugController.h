#pragma once
// Developer keys of the missions (development builds only): 1, 2 and 3 complete the mission in that board
// slot, 4 the first active one; 0 ends the cooldown in 15 seconds. One key acts a frame.
#include "engine/input/Input.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/features/missions/MissionsModel.h"
#include "game/features/missions/MissionsService.h"

namespace Game {

class MissionsDebugController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    MissionsDebugController(MissionsModel& model, MissionsService& service, qv::Input& input)
        : _model(model), _service(service), _input(input) {}

    void Update(float deltaTime) override;

private:
    void Complete(MissionData* mission);

    MissionsModel& _model;
    MissionsService& _service;
    qv::Input& _input;
};

}  // namespace Game
