#pragma once
// With the settings' debug mode only: key Q ends the running tournament, or starts one in any other state;
// key Z is a new day.
#include "engine/input/Input.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/features/tournament/TournamentModel.h"

namespace Game {

class TournamentDebugController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    TournamentDebugController(TournamentModel& model, TournamentSettings& settings, qv::Input& input)
        : _model(model), _settings(settings), _input(input) {}

    void Update(float deltaTime) override;

private:
    TournamentModel& _model;
    TournamentSettings& _settings;
    qv::Input& _input;
};

}  // namespace Game
