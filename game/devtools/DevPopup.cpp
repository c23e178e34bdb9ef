/*
 * Lets the tester pick the build's mode while a routine waits: ShowAsync opens the popup and lasts
 * until ChooseMode sets _isClosed. Clearing progress leaves the popup open and refreshes its
 * button.
 */
#include "game/devtools/DevPopup.h"

#include "engine/core/Log.h"

namespace Game {

void DevPopup::SetParts(const Parts& parts) {
    _buttonDevelopment = parts.Development;
    _buttonDevelopmentNoAds = parts.DevelopmentNoAds;
    _buttonPreProduction = parts.PreProduction;
    _buttonProduction = parts.Production;
    _buttonClearProgress = parts.ClearProgress;
}

void DevPopup::OnCreate() {
    auto connect = [this](TextButton* button, App::Mode mode) {
        if (button) button->Clicked().AddListener(Zelmo::Callback<>{this, [this, mode] { ChooseMode(mode); }});
    };
    connect(_buttonDevelopment.Get(), App::Mode::Development);
    connect(_buttonDevelopmentNoAds.Get(), App::Mode::DevelopmentNoAds);
    connect(_buttonPreProduction.Get(), App::Mode::PreProduction);
    connect(_buttonProduction.Get(), App::Mode::Production);
    if (auto* clear = _buttonClearProgress.Get()) clear->Clicked().AddListener({this, &DevPopup::ClearProgress});
}

qv::Routine DevPopup::ShowAsync() {
    DevPopup* self = this;
    // Cleared before the wait, or a popup that had closed once would end its next showing at once.
    self->_isClosed = false;
    self->Refresh();
    self->Owner().SetActive(true);
    co_await qv::Until([self] { return self->_isClosed; });
}

void DevPopup::ChooseMode(App::Mode mode) {
    // Throws once the mode is fixed: the tester sees the error, and the popup stays for another choice.
    App::SetMode(mode);
    _isClosed = true;
    Owner().SetActive(false);
}

void DevPopup::ClearProgress() {
    if (!_store) return;
    _store->DeleteAll();
    // A failed save is logged instead of thrown, so that the button is still refreshed afterwards.
    try {
        _store->Save();
    } catch (const qv::PreferencesError& e) {
        qv::Log::Error("[DevPopup] saved progress not cleared: {}", e.what());
    }
    Refresh();
}

void DevPopup::Refresh() {
    if (auto* button = _buttonClearProgress.Get()) {
        // Only the player state key counts: other saved keys alone leave the button disabled. The
        // store is tested first, so HasKey is not called on null.
        button->SetIsEnabled(_store && _store->HasKey(PlayerStateKey));
        button->UpdateState();
    }
}

}  // namespace Game
