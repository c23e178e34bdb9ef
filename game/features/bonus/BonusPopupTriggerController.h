#pragma once
// Covers every bonus level but the first with the "Bonus" popup, which asks for a video to play it.
//
// The first bonus level ever loaded writes "BonusPopup_NotFirstTime" and plays free. A bonus level whose
// video was paid in this run (BonusPopupRunState) is not covered again when it is loaded again.
//
// Lifetime: created with the controller tree.
#include "engine/preferences/PreferencesStore.h"
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/bonus/BonusPopupRunState.h"
#include "game/foundation/models/GameModel.h"

#include <string_view>

namespace Game {

class BonusPopupTriggerController : public Zelmo::Controller {
public:
    static constexpr std::string_view NotFirstTimeKey = "BonusPopup_NotFirstTime";

    BonusPopupTriggerController(Zelmo::IPopupsManager& popups, GameModel& model, qv::PreferencesStore& store,
                                BonusPopupRunState& runState);

private:
    void OnLevelLoaded();

    Zelmo::IPopupsManager& _popups;
    GameModel& _model;
    qv::PreferencesStore& _store;
    BonusPopupRunState& _runState;
};

}  // namespace Game
