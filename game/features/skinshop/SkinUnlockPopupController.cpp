/*
 * Runs one hat through the unlock popup: showing it sets the hat Unlocked and starts loading its
 * model, and a success from the button makes it the active skin. Both success and cancel end in
 * OnPopupHidden, which clears the stage and dispatches the closing events. The current hat in
 * _skinData is shared with the loading routine, which compares it after the wait to see whether
 * its result is still wanted.
 */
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
    // Removes a copy left from an earlier showing, so two hats never share the container.
    DestroySkin();
    _view.SetAdsAvailable(!data.IsFree);
    _view.Owner().SetActive(true);
    _sceneView.Show();
    // Loading runs alongside the popup, which is usable before the model appears.
    StartRoutine(PlaceRoutine(this, _skinData));
    _model.SetSkinUnlocked(*_skinData);
    DispatchEvent(SkinShopEvents::SkinPopupShowed);
}

// Static, with plain pointers as parameters: they are copied into the coroutine's frame and stay
// available after the wait. The hat is passed separately because _skinData may change meanwhile.
qv::Routine SkinUnlockPopupController::PlaceRoutine(SkinUnlockPopupController* self, SkinData* skin) {
    SceneObjectReference* reference = skin->PrefabReference();
    if (!reference) co_return;
    co_await reference->LoadAsync();
    std::shared_ptr<Zelmo::Template<qv::GameObject>> prefab = reference->IsLoaded() ? reference->GetInstance() : nullptr;
    qv::GameObject* container = self->_sceneView.Container();
    if (!prefab || !prefab->Build || !container) {
        self->LogError("The hat's model is not loaded: " + reference->AssetName());
        co_return;
    }
    // The popup may have moved on to another hat, or closed, while this one loaded.
    if (self->_skinData != skin || !self->IsPopupShown()) co_return;
    qv::GameObject& copy = prefab->Build(container->GetScene(), container);
    // The copy is remembered through a handle so that DestroySkin can remove it later; after the
    // copy is destroyed the handle yields null.
    self->_skin = &copy;
    self->_sceneView.Fit(copy);
}

void SkinUnlockPopupController::DestroySkin() {
    if (qv::GameObject* copy = _skin.Get()) copy->Destroy();
    _skin = nullptr;
}

void SkinUnlockPopupController::OnSuccess() {
    // _skinData keeps its value after closing, so the shown check is needed as well to ignore a
    // success that comes late.
    if (!_skinData || !IsPopupShown()) return;
    _model.SetActiveSkin(*_skinData);
    // Dispatched before hiding, so the hat is active and announced by the time SkinUnlocked goes
    // out.
    DispatchEvent(SkinShopEvents::SkinChanged, _skinData->Type());
    HidePopup();
}

void SkinUnlockPopupController::OnCancel() {
    if (IsPopupShown()) HidePopup();
}

void SkinUnlockPopupController::OnPopupHidden() {
    _sceneView.Hide();
    DestroySkin();
    // Sent whether the hat was worn or left on sale; the state controller answers it by saving the
    // catalogue.
    DispatchEvent(SkinShopEvents::SkinUnlocked);
    DispatchEvent(GameEvents::Flash);
}

}  // namespace Game
