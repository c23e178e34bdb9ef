/*
 * Runs the popup from request to close. OnPopupShown keeps the offered hat and starts a routine
 * that loads its picture, fills the view and plays the show animation. After that either the
 * video's success equips the hat and closes the popup, or the cancel button just closes it.
 */
#include "game/features/onetimeoffer/OneTimeOfferPopupController.h"

#include "game/features/onetimeoffer/OneTimeOfferEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

OneTimeOfferPopupController::OneTimeOfferPopupController(OneTimeOfferPopupView& view, SkinShopModel& skins,
                                                         IAssetsLoader& loader)
    : BasePopupController(view), _view(view), _skins(skins), _loader(loader) {
    _view.CancelClicked.AddListener({this, &OneTimeOfferPopupController::OnCancelClicked});
}

void OneTimeOfferPopupController::OnInitialized() {
    // The view's CtaButton throws when no button was set, so SetParts must have run before this
    // point.
    _ctaButtonController = &CreateController<CtaButtonController>(
        Zelmo::Arguments{static_cast<ICtaButton&>(_view.CtaButton()), RewardedVideoTrigger::OneTimeOffer});
    _ctaButtonController->Success.AddListener({this, &OneTimeOfferPopupController::OnCtaSuccess});
}

void OneTimeOfferPopupController::OnPopupShown(OneTimeOfferPopupData data) {
    // The data is stored because the loading routine and the video's success both read it after
    // this call has returned.
    _data = data;
    StartRoutine(ShowOffer(this));
}

qv::Routine OneTimeOfferPopupController::ShowOffer(OneTimeOfferPopupController* self) {
    // The hat's picture is loaded here: an offer of a hat the player cannot see would sell nothing.
    if (SkinData* skin = self->_data.SkinData)
        if (Game::SpriteReference* sprite = skin->SpriteReference(); sprite && !sprite->IsLoaded()) co_await self->_loader.Load(*sprite);
    if (SkinData* skin = self->_data.SkinData) self->_view.SetSprite(skin->Sprite());
    // The animation starts after any load has finished, so the popup does not appear with an empty
    // picture that pops in later. With no hat in the data it still plays.
    self->_view.PlayShowAnimation();
}

void OneTimeOfferPopupController::OnCtaSuccess() {
    SkinData* skin = _data.SkinData;
    // A success that arrives while the popup is not shown, or with no hat in the data, changes
    // nothing.
    if (!IsPopupShown() || !skin) return;
    // The hat is made active before SkinChanged goes out, because listeners such as
    // HeroSkinController respond by reading the active hat from the model.
    _skins.SetActiveSkin(*skin);
    DispatchEvent(SkinShopEvents::SkinChanged, skin->Type());
    DispatchEvent(OneTimeOfferEvents::OfferAccepted);
    HidePopup(_view.HideRoutine());
}

void OneTimeOfferPopupController::OnCancelClicked() {
    if (IsPopupShown()) HidePopup(_view.HideRoutine());
}

}  // namespace Game
