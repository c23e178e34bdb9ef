#pragma once
// The heads-up button that opens the hat shop between levels, from the second level on, once any hat is on
// sale or owned; its badge counts the hats on sale. It steps aside during a run and while the shop or the
// characters' popups are open.
//
// Lifetime: created with the root context's controller tree; the view starts inactive.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/skinshop/SkinShopButtonView.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/models/GameModel.h"

namespace Game {

class SkinShopButtonController : public Zelmo::Controller {
public:
    SkinShopButtonController(GameModel& gameModel, SkinShopButtonView& view, SkinShopModel& model, Zelmo::IPopupsManager& popups);

    bool IsAvailable() const;

protected:
    void OnDisabled() override;

private:
    void Show();
    void Hide();
    void UpdateCounter();
    void OnClicked();

    GameModel& _gameModel;
    SkinShopButtonView& _view;
    SkinShopModel& _model;
    Zelmo::IPopupsManager& _popups;
};

}  // namespace Game
