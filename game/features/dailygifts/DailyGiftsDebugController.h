#pragma once
// Development builds only, with the settings' debug mode: key G moves the chain a day on, key L jumps to the
// large gift; either opens "DailyGifts" when nothing else is queued or open. Nothing is saved.
#include "engine/input/Input.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/dailygifts/DailyGiftsModel.h"

namespace Game {

class DailyGiftsDebugController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    DailyGiftsDebugController(Zelmo::IPopupsManager& popups, DailyGiftsModel& model, DailyGiftsSettings& settings,
                              qv::Input& input)
        : _popups(popups), _model(model), _settings(settings), _input(input) {}

    void Update(float deltaTime) override;

private:
    Zelmo::IPopupsManager& _popups;
    DailyGiftsModel& _model;
    DailyGiftsSettings& _settings;
    qv::Input& _input;
};

}  // namespace Game
