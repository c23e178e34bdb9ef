#include "game/devtools/DevPopup.h"

#include "engine/core/Log.h"

namespace Game {

void DevPopup::OnCreate() {
    auto connect = [this](TextButton* button, App::Mode mode) {
        if (button) button->Clicked().AddListener(Zelmo::Callback<>{this, [this, mode] { ChooseMode(mode); }});
    };
    connect(_parts.Development, App::Mode::Development);
    connect(_parts.DevelopmentNoAds, App::Mode::DevelopmentNoAds);
    connect(_parts.PreProduction, App::Mode::PreProduction);
    connect(_parts.Production, App::Mode::Production);
    if (_parts.ClearProgress) _parts.ClearProgress->Clicked().AddListener({this, &DevPopup::ClearProgress});
}

qv::Routine DevPopup::ShowAsync() {
    DevPopup* self = this;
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
    try {
        _store->Save();
    } catch (const qv::PreferencesError& e) {
        qv::Log::Error("[DevPopup] saved progress not cleared: {}", e.what());
    }
    Refresh();
}

void DevPopup::Refresh() {
    if (auto* button = _parts.ClearProgress) {
        button->SetIsEnabled(_store && _store->HasKey(PlayerStateKey));
        button->UpdateState();
    }
}

}  // namespace Game
