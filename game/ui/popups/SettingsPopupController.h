#pragma once
// The "Settings" popup: sound and vibration switch and are saved at the click; the name the player types is
// saved when the popup closes; the legal notice opens in the system browser; restoring purchases is offered
// only where the store asks for it.
//
//     popups.ShowPopup("Settings");   // the heads-up settings button
//
// The sound switch mutes the music and every sound at once, and the saved setting does so from the start.
// The name is kept exactly as typed (an empty one included); the view draws it as plain text and shows the
// default name over an empty field.
//
// Lifetime: one controller under the popup manager for the whole game.
#include "engine/audio/Audio.h"
#include "framework/popups/BasePopupController.h"
#include "game/foundation/models/GameModel.h"
#include "game/services/iap/IIAPService.h"
#include "game/services/localization/LocalizationService.h"
#include "game/ui/popups/SettingsPopupView.h"
#include "platform/Browser.h"

#include <string_view>

namespace Game {

class SettingsPopupController : public Zelmo::BasePopupController<> {
public:
    /// The legal notice of the game's publisher.
    static constexpr std::string_view PolicyURL = "https://quillavex.app/legal";
    /// What an empty name is drawn as, a text id.
    static constexpr std::string_view DefaultPlayerName = "DefaultPlayerName";

    SettingsPopupController(SettingsPopupView& view, GameModel& model, IIAPService& iapService,
                            qv::platform::Browser& browser, LocalizationService& localization, qv::Audio& audio);

protected:
    void OnPopupShown() override;

private:
    void OnPlayerStateLoaded();
    void OnSoundClicked();
    void OnVibroClicked();
    void OnGdprClicked();
    void OnRestoreClicked();
    void OnCloseClicked();
    void ApplySound();

    SettingsPopupView& _view;
    GameModel& _model;
    IIAPService& _iapService;
    qv::platform::Browser& _browser;
    LocalizationService& _localization;
    qv::Audio& _audio;
};

}  // namespace Game
