#pragma once
// The "Settings" popup's view: sound and vibration switches, the player's name, the legal notice and, where
// the store needs it, the restoring of purchases.
//
//     SettingsPopupView& view = BuildSettingsPopupView(scene, popupsRoot, sprites, input);  // SettingsPopupLayout.h
//     view.SetSoundsEnabled(false);       // the "off" icon, the button's plain look
//     view.SetPlayerName("Mika");         // typed text, drawn as it stands
//
// Passive: the controller decides every value; the view reports clicks. A click of the background (or of the
// close cross, which is part of it) raises CloseClicked. The name is drawn as plain text and clipped to its
// field; an empty field shows the default name, dimmed, until the player types.
// Lifetime: the parts are followed by checked handles; the signals are the view's own.
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

#include <string>

namespace Game {

class SettingsPopupView : public HidableObject {
public:
    struct Parts {
        SimpleButton* BackgroundButton = nullptr;
        SimpleButton* CloseButton = nullptr;
        qv::GameObject* SoundEnabledIcon = nullptr;
        qv::GameObject* SoundDisabledIcon = nullptr;
        qv::GameObject* VibroEnabledIcon = nullptr;
        qv::GameObject* VibroDisabledIcon = nullptr;
        SimpleButton* RestoreButton = nullptr;
        SimpleButton* SoundButton = nullptr;
        SimpleButton* VibroButton = nullptr;
        SimpleButton* GdprButton = nullptr;
        qv::ui::InputField* NameText = nullptr;
        /// Shown over the empty field.
        qv::ui::Text* NamePlaceholder = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> RestoreClicked;
    Zelmo::Signal<> CloseClicked;
    Zelmo::Signal<> SoundClicked;
    Zelmo::Signal<> VibroClicked;
    Zelmo::Signal<> GdprClicked;

    /// The field's text, as typed.
    std::string PlayerName() const;
    void SetPlayerName(std::string name);
    /// What the empty field shows.
    void SetDefaultName(const std::string& name);
    void SetRestoreEnabled(bool enabled);
    void SetSoundsEnabled(bool enabled);
    void SetVibroEnabled(bool enabled);

private:
    void OnRestoreClicked() { RestoreClicked.Invoke(); }
    void OnCloseClicked() { CloseClicked.Invoke(); }
    void OnSoundClicked() { SoundClicked.Invoke(); }
    void OnVibroClicked() { VibroClicked.Invoke(); }
    void OnGdprClicked() { GdprClicked.Invoke(); }
    void UpdatePlaceholder();

    qv::Handle<SimpleButton> _backgroundButton;
    qv::Handle<qv::GameObject> _soundEnabledIcon;
    qv::Handle<qv::GameObject> _soundDisabledIcon;
    qv::Handle<qv::GameObject> _vibroEnabledIcon;
    qv::Handle<qv::GameObject> _vibroDisabledIcon;
    qv::Handle<SimpleButton> _restoreButton;
    qv::Handle<SimpleButton> _soundButton;
    qv::Handle<SimpleButton> _vibroButton;
    qv::Handle<SimpleButton> _gdprButton;
    qv::Handle<qv::ui::InputField> _nameText;
    qv::Handle<qv::ui::Text> _namePlaceholder;
};

}  // namespace Game
