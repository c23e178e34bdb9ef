#pragma once
// "SkinTeasing": after a won level in which the hero wore the hat from the track, offers to keep that hat
// for a rewarded video. Kept, the hat is owned and worn at once; declined, nothing changes. A hat the player
// owns by the time the popup comes up (given by a popup ahead of it) is not offered: the popup closes.
//
//     popups.ShowPopup("SkinTeasing", &hat);     // a SkinData*
//
// Lifetime: created by the popup manager at start.
#include "framework/popups/BasePopupController.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/features/skinteasing/SkinTeasingPopupView.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/ui/buttons/CtaButtonController.h"

namespace Game {

class SkinTeasingPopupController : public Zelmo::BasePopupController<SkinData*> {
public:
    SkinTeasingPopupController(SkinTeasingPopupView& view, SkinShopModel& model, IAssetsLoader& loader, PlayerStateData& player);

    SkinData* Skin() const { return _skin; }

protected:
    void OnInitialized() override;
    void OnPopupShown(SkinData* skin) override;

private:
    static qv::Routine ShowRoutine(SkinTeasingPopupController* self, SkinData* skin);
    static qv::Routine CloseRoutine(SkinTeasingPopupController* self);
    void OnSuccess();
    void OnCancel();

    SkinTeasingPopupView& _view;
    SkinShopModel& _model;
    IAssetsLoader& _loader;
    PlayerStateData& _player;
    CtaButtonController* _ctaButtonController = nullptr;
    SkinData* _skin = nullptr;
};

}  // namespace Game
