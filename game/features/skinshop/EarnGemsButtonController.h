#pragma once
// The button beside the open hat shop that pays gems for a rewarded video, sized from the squad's power
// price. It springs in when the shop opens (from the second level on) and out when it closes or the level
// restarts, and stays away for players who get no videos.
//
// Lifetime: created with the root context's controller tree; the view starts inactive.
#include "framework/core/Controller.h"
#include "game/features/skinshop/EarnGemsButtonView.h"
#include "game/features/skinshop/ISkinShopEconomyService.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/SkinShopSettings.h"
#include "game/ui/buttons/CtaButtonController.h"

#include <string>

namespace Game {

class EarnGemsButtonController : public Zelmo::Controller {
public:
    EarnGemsButtonController(EarnGemsButtonView& view, ISkinShopEconomyService& economy, PlayerStateData& player,
                             SkinShopSettings& settings);

protected:
    void OnInitialized() override;

private:
    void OnPopupShow(const std::string& name);
    void OnPopupHide(const std::string& name);
    void OnShowed();
    void Hide();
    void OnSuccess();

    EarnGemsButtonView& _view;
    ISkinShopEconomyService& _economy;
    PlayerStateData& _player;
    SkinShopSettings& _settings;
    CtaButtonController* _ctaButtonController = nullptr;
};

}  // namespace Game
