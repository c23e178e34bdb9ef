#pragma once
// "SkinShop": the hat shop. One page per skin type lists every hat, those on sale or owned first, priced by
// their place in the list; the hat last put on sale is offered for a rewarded video. Tapping a card buys,
// wears or takes off a hat. The shop opens on the panel of the last hat on sale.
//
//     popups.ShowPopup("SkinShop");           // the heads-up button does
//
// A purchase for gems checks the balance again when it is paid, so a card drawn before the balance fell
// never takes the gems below zero. Wearing, taking off and buying dispatch SkinShopEvents::SkinChanged,
// on which the catalogue is saved and the hero dressed.
//
// Lifetime: created by the popup manager at start; the cards are refilled at every show and balance change.
#include "framework/popups/BasePopupController.h"
#include "game/features/skinshop/ISkinShopEconomyService.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/features/skinshop/SkinShopPopupView.h"
#include "game/features/skinshop/SkinShopService.h"
#include "game/foundation/datatypes/LoadableSpriteViewsList.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/SkinShopSettings.h"
#include "game/services/ads/IRewardedVideoService.h"

#include <stack>
#include <string>
#include <vector>

namespace Game {

class SkinShopPopupController : public Zelmo::BasePopupController<> {
public:
    static constexpr const char* kPopup = "SkinShop";

    SkinShopPopupController(SkinShopPopupView& view, SkinShopModel& model, SkinShopSettings& settings,
                            SkinShopService& service, ISkinShopEconomyService& economy, IRewardedVideoService& videos,
                            LoadableSpriteViewsList& loadableSprites, PlayerStateData& player);

    /// The shop's list of a type: hats not Locked first, then the Locked ones, each in catalogue order.
    std::vector<SkinData*> GetSkins() const;
    SkinType ShownType() const { return _skinType; }

protected:
    void OnPopupShown() override;

private:
    void UpdateItems();
    void OnItemClicked(const int& position);
    void OnTabChanged(const int& index);
    void OnBalanceUpdated();
    void OnCloseClicked();
    void Buy(SkinData& skin, int position);
    void Equip(SkinData& skin);
    SkinShopPageView& Page() const;
    SkinShopItemView& Item(int position) const;

    SkinShopPopupView& _view;
    SkinShopModel& _model;
    SkinShopSettings& _settings;
    SkinShopService& _service;
    ISkinShopEconomyService& _economy;
    IRewardedVideoService& _videos;
    LoadableSpriteViewsList& _loadableSprites;
    PlayerStateData& _player;
    std::stack<std::string> _triggeredEvents;
    SkinType _skinType = SkinType::Hat;
};

}  // namespace Game
