/*
 * Links the settings view to the model, audio, purchases and browser. A click on a switch changes
 * the model first, then the view is redrawn from what the model now holds. Click handlers do
 * nothing unless the popup is shown, while the loading of the player's state is handled whether it
 * is shown or not. The typed name stays in the view until the popup closes.
 */
#include "game/ui/popups/SettingsPopupController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/events/GameEvents.h"

#include <stdexcept>

namespace Game {

SettingsPopupController::SettingsPopupController(SettingsPopupView& view, GameModel& model, IIAPService& iapService,
                                                 qv::platform::Browser& browser, LocalizationService& localization,
                                                 qv::Audio& audio)
    : BasePopupController(view),
      _view(view),
      _model(model),
      _iapService(iapService),
      _browser(browser),
      _localization(localization),
      _audio(audio) {
    AddListener(GameEvents::PlayerStateLoaded, {this, &SettingsPopupController::OnPlayerStateLoaded});
    _view.SoundClicked.AddListener({this, &SettingsPopupController::OnSoundClicked});
    _view.VibroClicked.AddListener({this, &SettingsPopupController::OnVibroClicked});
    _view.GdprClicked.AddListener({this, &SettingsPopupController::OnGdprClicked});
    _view.RestoreClicked.AddListener({this, &SettingsPopupController::OnRestoreClicked});
    _view.CloseClicked.AddListener({this, &SettingsPopupController::OnCloseClicked});
}

// Puts the loaded sound setting into effect without waiting for the popup to be opened.
void SettingsPopupController::OnPlayerStateLoaded() {
    ApplySound();
    _view.SetSoundsEnabled(_model.IsSoundEnabled());
    _view.SetVibroEnabled(_model.IsVibrationEnabled());
}

// Fills the view from the model on every showing, so it starts from the current values.
void SettingsPopupController::OnPopupShown() {
    _view.SetDefaultName(_localization.GetLocalizedText(std::string(DefaultPlayerName)));
    _view.SetPlayerName(_model.PlayerName());
    _view.SetSoundsEnabled(_model.IsSoundEnabled());
    _view.SetVibroEnabled(_model.IsVibrationEnabled());
    _view.SetRestoreEnabled(App::IsIOS);
    _view.PlayShowAnimation();
}

void SettingsPopupController::OnSoundClicked() {
    if (!IsPopupShown()) return;
    _model.SwitchSound();
    // Must follow the switch, since it reads the new value from the model.
    ApplySound();
    _view.SetSoundsEnabled(_model.IsSoundEnabled());
}

// The model stores "enabled" and the audio takes "muted", hence the negation: sound on gives muted
// false for both effects and music.
void SettingsPopupController::ApplySound() {
    // Effects ask the setting before each play; the music loops on, so it is muted here.
    _audio.SetSoundMuted(!_model.IsSoundEnabled());
    _audio.SetMusicMuted(!_model.IsSoundEnabled());
}

void SettingsPopupController::OnVibroClicked() {
    if (!IsPopupShown()) return;
    _model.SwitchVibration();
    _view.SetVibroEnabled(_model.IsVibrationEnabled());
}

void SettingsPopupController::OnGdprClicked() {
    if (!IsPopupShown()) return;
    _browser.OpenUrl(std::string(PolicyURL));
}

void SettingsPopupController::OnRestoreClicked() {
    // A tap before the purchase service is initialised is dropped, not queued.
    if (!IsPopupShown() || !_iapService.IsInitialized()) return;
    _iapService.RestorePurchases();
}

void SettingsPopupController::OnCloseClicked() {
    // A second click while the popup springs out closes nothing twice.
    if (!IsPopupShown() || !_view.IsInteractable()) return;
    // A name the model rejects with invalid_argument is only logged, so the state is still saved
    // and the popup still closes.
    try {
        _model.SetPlayerName(_view.PlayerName());
    } catch (const std::invalid_argument& e) {
        LogError(std::string("The name was not saved: ") + e.what());
    }
    _model.SavePlayerState();
    HidePopup(_view.HideRoutine());
}

}  // namespace Game
