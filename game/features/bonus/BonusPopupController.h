#pragma once
// "Bonus": a rewarded video plays the bonus level that is loaded under the popup; closing skips it
// (LevelEvents::Next, the game loop moves on to the next level).
//
// Lifetime: created by the popup manager at start; its video button's controller is its child.
#include "framework/popups/BasePopupController.h"
#include "game/features/bonus/BonusPopupRunState.h"
#include "game/features/bonus/BonusPopupView.h"
#include "game/foundation/models/GameModel.h"
#include "game/ui/buttons/CtaButtonController.h"

namespace Game {

class BonusPopupController : public Zelmo::BasePopupController<> {
public:
    BonusPopupController(BonusPopupView& view, GameModel& model, BonusPopupRunState& runState);

    void OnInitialized() override;

protected:
    void OnPopupShown() override;

private:
    void OnCtaSuccess();
    void OnCloseClicked();

    BonusPopupView& _view;
    GameModel& _model;
    BonusPopupRunState& _runState;
    CtaButtonController* _ctaButtonController = nullptr;
};

}  // namespace Game
