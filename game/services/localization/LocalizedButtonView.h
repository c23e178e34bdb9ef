#pragma once
// A text button whose caption follows the player's language; the button lays itself out to the new text.
//
//     auto& view = button.AddComponent<Game::LocalizedButtonView>();
//     view.SetButton(&playButton);            // a TextButton, on this object or elsewhere
//     view.SetId("Play");
//
// Lifetime: the button is followed by a checked handle; with none, SetText does nothing.
#include "engine/scene/Component.h"
#include "game/foundation/components/TextButton.h"
#include "game/services/localization/ILocalizedTextView.h"

#include <string>

namespace Game {

class LocalizedButtonView final : public qv::Component, public ILocalizedTextView {
public:
    const std::string& Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    qv::GameObject& SceneObject() const override { return Owner(); }
    bool IsUpperCase() const { return _isUpperCase; }
    void SetUpperCase(bool upperCase) { _isUpperCase = upperCase; }
    TextButton* Button() const { return _button.Get(); }
    void SetButton(TextButton* button) { _button = button; }

    void SetText(std::string text, bool shouldDisableBold) override;

private:
    std::string _id;
    bool _isUpperCase = false;
    qv::Handle<TextButton> _button;
};

}  // namespace Game
