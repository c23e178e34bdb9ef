#pragma once
// "LimitedOffer": shows the bundle, its price and the time left; the purchase button asks the store for the
// removal of advertisements. Once the bundle is granted the popup closes after PopupHideDelay, the monster
// is presented by "MonsterUnlock", and the level is built again with it.
//
// The countdown starts at the first showing and is saved; when it runs out while the popup is open, the
// popup closes without rewards. While a purchase is under way the view takes no touches and the countdown
// stands still. A purchase that fails leaves the offer open to try again.
//
// Lifetime: created by the popup manager at start.
#include "engine/routines/Routine.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/BasePopupController.h"
#include "framework/popups/IPopupsManager.h"
#include "framework/popups/PopupsControllerData.h"
#include "game/features/limitedoffer/LimitedOfferPopupView.h"
#include "game/features/limitedoffer/LimitedOfferService.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/services/iap/IIAPService.h"

namespace Game {

class LimitedOfferPopupController : public Zelmo::BasePopupController<>, public Zelmo::IUpdatable {
public:
    LimitedOfferPopupController(LimitedOfferPopupView& view, LimitedOfferSettings& settings, LimitedOfferService& service,
                                PlayerStateData& player, IIAPService& iap, Zelmo::IPopupsManager& popups,
                                IAssetsLoader& loader, Zelmo::PopupsControllerData& registry);

    void Update(float deltaTime) override;
    bool IsPurchaseRequested() const { return _isPurchaseRequested; }

protected:
    void OnPopupShown() override;
    void OnPopupHidden() override;

private:
    static qv::Routine ShowOffer(LimitedOfferPopupController* self);
    static qv::Routine HideAfterReward(LimitedOfferPopupController* self, float delay);
    static qv::Routine PresentMonster(LimitedOfferPopupController* self, MonsterType monster);
    void UpdateTimer();
    void OnCtaPressed();
    void OnClosePressed();
    void OnBundleGranted();
    void OnPurchaseFailed(IAPType type);
    void Hide();
    bool HasPopup(const std::string& name) const;

    LimitedOfferPopupView& _view;
    LimitedOfferSettings& _settings;
    LimitedOfferService& _service;
    PlayerStateData& _player;
    IIAPService& _iap;
    Zelmo::IPopupsManager& _popups;
    IAssetsLoader& _loader;
    Zelmo::PopupsControllerData& _registry;
    bool _isPurchaseRequested = false;
    bool _isTimeout = false;
    /// The view is filled: the countdown runs from here.
    bool _isFilled = false;
    /// The bundle was granted while this showing was open.
    bool _isRewarded = false;
};

}  // namespace Game
