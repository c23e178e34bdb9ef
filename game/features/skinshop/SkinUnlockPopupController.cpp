#include "game/features/skinshop/SkinUnlockPopupController.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

SkinUnlockPopupController::SkinUnlockPopupController(SkinUnlockPopupView& view, SkinPopupSceneView& sceneView, SkinShopModel& model)
    : BasePopupController(view), _view(view), _sceneView(sceneView), _model(model) {
    _view.CancelClicked.AddListener({this, &SkinUnlockPopupController::OnCancel});
    _sceneView.Hide();
}

void SkinUnlockPopupController::OnInitialized() {
    _ctaButtonController = &CreateController<CtaButtonController>(
        Zelmo::Arguments{static_cast<ICtaButton&>(_view.GetCtaButton()), RewardedVideoTrigger::SkinUnlock});
    _ctaButtonController->Success.AddListener({this, &SkinUnlockPopupController::OnSuccess});
}

void SkinUnlockPopupController::OnPopupShown(SkinUnlockPopupData data) {
    _skinData = data.SkinData;
    if (!_skinData) {
        LogError("The unlock popup needs a hat.");
        HidePopup();
        return;
    }
    StartRoutine(PlaceRoutine(this, _skinData));
    _view.SetAdsAvailable(!data.IsFree);
    _view.Owner().SetActive(true);
    _sceneView.Show();
    _model.SetSkinUnlocked(*_skinData);
    DispatchEvent(SkinShopEvents::SkinPopupShowed);
}

qv::Routine SkinUnlockPopupController::PlaceRoutine(SkinUnlockPopupController* self, SkinData* skin) {
    Game::SpriteReference* sprite = skin->SpriteReference();
    qv::ui::Image* image = self->_sceneView.SkinImage();
    if (!sprite || !image) co_return;
    image->Owner().SetActive(false);
    co_await sprite->LoadAsync();
    if (!sprite->IsLoaded()) co_return;
    image->SetSprite(qv::ui::Sprite(sprite->GetInstance()));
    image->Owner().SetActive(true);
}

void SkinUnlockPopupController::OnSuccess() {
    if (!_skinData || !IsPopupShown()) return;
    _model.SetActiveSkin(*_skinData);
    DispatchEvent(SkinShopEvents::SkinChanged, _skinData->Type());
    HidePopup();
}

void SkinUnlockPopupController::OnCancel() {
    if (IsPopupShown()) HidePopup();
}

void SkinUnlockPopupController::OnPopupHidden() {
    _sceneView.Hide();
    DispatchEvent(SkinShopEvents::SkinUnlocked);
    DispatchEvent(GameEvents::Flash);
}

}  // namespace Game
