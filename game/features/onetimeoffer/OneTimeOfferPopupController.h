#pragma once
// "OneTimeOffer": the offered hat for one rewarded video; the video wears it at once.
//
//     popups.ShowPopup("OneTimeOffer", OneTimeOfferPopupData{&hat});
//
// Lifetime: created by the popup manager at start; its video button's controller is its child.
#include "engine/routines/Routine.h"
#include "framework/popups/BasePopupController.h"
#include "game/features/onetimeoffer/OneTimeOfferPopupData.h"
#include "game/features/onetimeoffer/OneTimeOfferPopupView.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/ui/buttons/CtaButtonController.h"

namespace Game {

class OneTimeOfferPopupController : public Zelmo::BasePopupController<OneTimeOfferPopupData> {
public:
    OneTimeOfferPopupController(OneTimeOfferPopupView& view, SkinShopModel& skins, IAssetsLoader& loader);

    void OnInitialized() override;

protected:
    void OnPopupShown(OneTimeOfferPopupData data) override;

private:
    static qv::Routine ShowOffer(OneTimeOfferPopupController* self);
    void OnCtaSuccess();
    void OnCancelClicked();

    OneTimeOfferPopupView& _view;
    SkinShopModel& _skins;
    IAssetsLoader& _loader;
    CtaButtonController* _ctaButtonController = nullptr;
    OneTimeOfferPopupData _data;
};

}  // namespace Game
