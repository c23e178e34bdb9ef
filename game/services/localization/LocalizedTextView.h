#pragma once
// Localised labels: a text id on an object that carries a text component, filled in by the localisation
// service once, when it starts.
//
//     auto& label = title.AddComponent<qv::ui::Text>();
//     auto& view = title.AddComponent<Game::LocalizedTextView>();
//     view.SetId("Settings");                 // shown as "SETTINGS": upper case is on by default
//     view.SetText("Réglages", false);        // what the service does
//
// `LocalizedTextView` is the heavy outlined title type (upper case by default); `LegacyLocalizedTextView`
// labels plain text (as written by default). Both need a `qv::ui::Text` on their own object: SetText throws
// naming the object when there is none. Our faces have one weight, so a request for non-bold text changes
// nothing in how it is drawn; it is remembered for what reads it back.
//
// Lifetime: the text component is found on the first SetText and followed by a checked handle afterwards.
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/services/localization/ILocalizedTextView.h"

#include <optional>
#include <string>

namespace Game {

class LocalizedTextViewBase : public qv::Component, public ILocalizedTextView {
public:
    const std::string& Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    qv::GameObject& SceneObject() const override { return Owner(); }
    bool IsUpperCase() const { return _isUpperCase; }
    void SetUpperCase(bool upperCase) { _isUpperCase = upperCase; }

    void SetText(std::string text, bool shouldDisableBold) override;
    /// The text shown; none before the first SetText has looked the text component up.
    std::optional<std::string> Text() const;
    bool IsBoldDisabled() const { return _isBoldDisabled; }

protected:
    explicit LocalizedTextViewBase(bool upperCase) : _isUpperCase(upperCase) {}

private:
    std::string _id;
    bool _isUpperCase;
    bool _isInitialized = false;
    bool _isBoldDisabled = false;
    qv::Handle<qv::ui::Text> _text;
};

/// A title's text: upper case unless told otherwise.
class LocalizedTextView final : public LocalizedTextViewBase {
public:
    LocalizedTextView() : LocalizedTextViewBase(true) {}
};

/// A plain label's text: as written unless told otherwise.
class LegacyLocalizedTextView final : public LocalizedTextViewBase {
public:
    LegacyLocalizedTextView() : LocalizedTextViewBase(false) {}
};

/// Upper case of UTF-8 text: Latin letters (Latin-1 and the Extended blocks), Greek and Cyrillic; "ß" becomes
/// "SS". Scripts without case (kana, kanji, hangul) and bytes that are not valid UTF-8 pass through unchanged.
std::string ToUpperText(std::string text);

}  // namespace Game
