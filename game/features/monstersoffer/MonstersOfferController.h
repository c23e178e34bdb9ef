#pragma once
// Queues the monsters offer on its level of each cycle (0-based levels 1, 7, 13, ... with six-level cycles),
// when enough unlocked monsters the player does not own have not been offered yet.
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/MonstersOfferSettings.h"

namespace Game {

class MonstersOfferController : public Zelmo::Controller {
public:
    MonstersOfferController(GameModel& model, MonstersOfferSettings& settings, MonstersService& monsters,
                            Zelmo::IPopupsManager& popups);

    /// Whether level `level` (from 0) is the cycle's offer level.
    bool IsOfferLevel(int level) const;

private:
    void OnLevelLoaded();

    GameModel& _model;
    MonstersOfferSettings& _settings;
    MonstersService& _monsters;
    Zelmo::IPopupsManager& _popups;
};

}  // namespace Game
