#pragma once
// "SkinUnlock": presents one newly unlocked hat as its 3D model turning over rays. Putting it on (free, or for a video)
// wears it; leaving it puts it on sale in the shop as the hat offered for a video there.
//
//     popups.ShowPopup("SkinUnlock", SkinUnlockPopupData{&hat, /*IsFree*/ true});
//
// Showing puts the hat on sale at once, so a game closed on the popup finds the hat in the shop.
//
// Lifetime: created by the popup manager at start.
#include "framework/popups/BasePopupController.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/features/skinshop/SkinUnlockPopupView.h"
#include "game/ui/buttons/CtaButtonController.h"

namespace Game {

class SkinUnlockPopupController : public Zelmo::BasePopupController<SkinUnlockPopupData> {
public:
    static constexpr const char* kPopup = "SkinUnlock";

    SkinUnlockPopupController(SkinUnlockPopupView& view, SkinPopupSceneView& sceneView, SkinShopModel& model);

    SkinData* Skin() const { return _skinData; }
    /// The hat's copy on the stage; empty until its model has loaded.
    qv::GameObject* SkinCopy() const { return _skin.Get(); }

protected:
    void OnInitialized() override;
    void OnPopupHidden() override;
    void OnPopupShown(SkinUnlockPopupData data) override;

private:
    static qv::Routine PlaceRoutine(SkinUnlockPopupController* self, SkinData* skin);
    void DestroySkin();
    void OnSuccess();
    void OnCancel();

    SkinUnlockPopupView& _view;
    SkinPopupSceneView& _sceneView;
    SkinShopModel& _model;
    qv::Handle<qv::GameObject> _skin;
    SkinData* _skinData = nullptr;
    CtaButtonController* _ctaButtonController = nullptr;
};

}  // namespace Game
