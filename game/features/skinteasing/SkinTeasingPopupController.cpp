/*
 * Offers the hat passed to ShowPopup and ends in one of three ways: an already owned or null hat
 * closes the popup, a success of the video button makes the hat active, and cancel just hides the
 * panel. _skin holds the current offer from OnPopupShown until the next one, so OnSuccess knows
 * which hat to give.
 */
#include "game/features/skinteasing/SkinTeasingPopupController.h"

#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

SkinTeasingPopupController::SkinTeasingPopupController(SkinTeasingPopupView& view, SkinShopModel& model, IAssetsLoader& loader,
                                                       PlayerStateData& player)
    : BasePopupController(view), _view(view), _model(model), _loader(loader), _player(player) {
    _view.CancelClicked.AddListener({this, &SkinTeasingPopupController::OnCancel});
}

void SkinTeasingPopupController::OnInitialized() {
    _ctaButtonController = &CreateController<CtaButtonController>(
        Zelmo::Arguments{static_cast<ICtaButton&>(_view.GetCtaButton()), RewardedVideoTrigger::SkinTeasing});
    _ctaButtonController->Success.AddListener({this, &SkinTeasingPopupController::OnSuccess});
}

void SkinTeasingPopupController::OnPopupShown(SkinData* skin) {
    _skin = skin;
    if (!skin || skin->IsOwned()) {
        // Given meanwhile (a popup queued ahead of this one gave the same hat): nothing is left to offer.
        StartRoutine(CloseRoutine(this));
        return;
    }
    // Bought removal of advertisements pays video rewards without the video.
    _view.GetCtaButton().SetAdsEnabled(_player.IsAdsAvailable());
    StartRoutine(ShowRoutine(this, skin));
}

qv::Routine SkinTeasingPopupController::ShowRoutine(SkinTeasingPopupController* self, SkinData* skin) {
    if (skin && skin->SpriteReference()) {
        co_await self->_loader.Load(*skin->SpriteReference());
        if (qv::ui::Image* image = self->_view.SkinImage())
            if (skin->SpriteReference()->IsLoaded()) image->SetSprite(qv::ui::Sprite(skin->Sprite()));
    }
    // Played only after the load has ended, so the panel does not come up with the previous hat's
    // picture; it plays even when the sprite failed to load.
    self->_view.PlayShowAnimation();
}

qv::Routine SkinTeasingPopupController::CloseRoutine(SkinTeasingPopupController* self) {
    // Waiting a tick keeps HidePopup from being called while OnPopupShown is still running.
    co_await qv::NextTick();
    self->HidePopup();
}

void SkinTeasingPopupController::OnSuccess() {
    // A success that arrives after the popup was hidden, or for a hat owned by now, changes
    // nothing.
    if (!_skin || !IsPopupShown() || _skin->IsOwned()) return;
    // The model changes before the event, so listeners that read it find the new hat.
    _model.SetActiveSkin(*_skin);
    DispatchEvent(SkinShopEvents::SkinChanged, _skin->Type());
    HidePopup(_view.HideRoutine());
}

void SkinTeasingPopupController::OnCancel() {
    if (IsPopupShown() && _view.IsInteractable()) HidePopup(_view.HideRoutine());
}

}  // namespace Game
