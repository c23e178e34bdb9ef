#pragma once
// Names the current level at the top of the screen ("LEVEL 12") from its load to its completion, run
// included; hidden while a characters popup is open and with the interface turned off.
//
// Lifetime: created with the controller tree; the view is found in the scene.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/services/localization/LocalizationService.h"
#include "game/ui/hud/LevelNumberView.h"

#include <string_view>

namespace Game {

class LevelNumberController : public Zelmo::Controller {
public:
    /// The text id of the format; its one placeholder "{0}" takes the level's number from 1.
    static constexpr std::string_view LevelFormat = "LevelFormat";

    LevelNumberController(LevelNumberView& view, GameModel& model, LocalizationService& localizationService);

private:
    void OnLoaded();
    void Show();
    void Hide();

    LevelNumberView& _view;
    GameModel& _model;
    LocalizationService& _localizationService;
};

}  // namespace Game
