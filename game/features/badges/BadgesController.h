#pragma once
// Earns a badge for every completed gym level, up to the number authored, and queues its unlock popup behind
// the win popup.
//
// The count rises at once but reaches storage with the level's rise, which the win popup's close brings: a
// game quit on the win popup replays the gym level and earns its badge once.
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/BadgesSettings.h"

namespace Game {

class BadgesController : public Zelmo::Controller {
public:
    BadgesController(GameModel& model, BadgesSettings& settings, Zelmo::IPopupsManager& popups);

private:
    void OnLevelCompleted();

    GameModel& _model;
    BadgesSettings& _settings;
    Zelmo::IPopupsManager& _popups;
};

}  // namespace Game
