#pragma once
// The "MonstersUpgrade" popup before the last arena's fight: "evolve" grows every squad monster by one size
// for a video, as long as one can still grow (the very first evolve of the first level is free, once a
// game); "fight" closes the popup and lets the battle begin.
//
//     popups.ShowPopup("MonstersUpgrade");   // the battle, then it waits until no popup is open
//
// Lifetime: one controller under the popup manager for the whole game.
#include "framework/popups/BasePopupController.h"
#include "game/foundation/models/GameModel.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "game/ui/popups/MonstersUpgradePopupView.h"

namespace Game {

class MonstersUpgradePopupController : public Zelmo::BasePopupController<> {
public:
    MonstersUpgradePopupController(MonstersUpgradePopupView& view, GameModel& model);

    /// The free evolve of the first level has not been used since the game started.
    bool IsFirstTime() const { return _isFirstTime; }

protected:
    void OnInitialized() override;
    void OnPopupShown() override;

private:
    void OnEvolve();
    void OnFightClicked();
    void Upgrade();

    MonstersUpgradePopupView& _view;
    GameModel& _model;
    bool _isFirstTime = true;
    CtaButtonController* _ctaButtonController = nullptr;
};

}  // namespace Game
