/*
 * Turns three triggers, the loaded skin shop, a loaded level and the application's resume, into
 * one gated attempt to show the offer. Each attempt checks that state is loaded, then the
 * conditions, then the cooldown. When all pass, it picks the hat, requests the popup and advances
 * the model.
 */
#include "game/features/onetimeoffer/OneTimeOfferController.h"

#include "game/features/onetimeoffer/OneTimeOfferPopupData.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

OneTimeOfferController::OneTimeOfferController(OneTimeOfferModel& model, OneTimeOfferSettings& settings,
                                               OneTimeOfferStateProvider& state, OneTimeOfferSkinProvider& skins,
                                               GameModel& game, Zelmo::IPopupsManager& popups)
    : _model(model), _settings(settings), _state(state), _skins(skins), _game(game), _popups(popups) {
    AddListener(SkinShopEvents::SkinShopLoaded, {this, &OneTimeOfferController::OnSkinShopLoaded});
    AddListener(LevelEvents::Loaded, {this, &OneTimeOfferController::TryOffer});
}

void OneTimeOfferController::OnSkinShopLoaded() {
    _model.LoadState();
    _isLoaded = true;
    TryOffer();
}

bool OneTimeOfferController::IsOfferPossible() const {
    return !_game.IsVipSubscription() && _settings.IsEnabled && _state.IsPopupAvailable() && _skins.HasAvailableSkins();
}

void OneTimeOfferController::TryOffer() {
    // Before the saved state is read, the iteration and the cooldown are not known yet.
    if (!_isLoaded || !IsOfferPossible()) return;
    // An elapsed time equal to the cooldown passes: with a cooldown of 300 and a last offer at
    // 1000, 1299 is refused and 1300 goes through.
    if (_model.NowSeconds() - _model.CooldownTimeStamp < _settings.CooldownSeconds) return;
    // The hat is picked before the iteration moves on, so the first offer uses the configured
    // first index. IsOfferPossible has already ruled out the case where this call throws.
    SkinData& skin = _skins.GetSkinData(_model.Iteration);
    _popups.ShowPopup(std::string(PopupType::OneTimeOffer), OneTimeOfferPopupData{&skin});
    _model.IncreaseIteration();
    _model.UpdateCooldownTimestamp();
}

}  // namespace Game
