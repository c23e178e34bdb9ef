/*
 * Connects the popup's buttons and name field to the view's own signals and passes given values on
 * to the parts. SetParts keeps most parts as handles and subscribes to them; later calls look a
 * part up through its handle and skip it when it is gone. The placeholder follows the field's
 * text: UpdatePlaceholder works its visibility out afresh after typing and after SetPlayerName.
 */
#include "game/ui/popups/SettingsPopupView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void SettingsPopupView::SetParts(const Parts& parts) {
    _backgroundButton = parts.BackgroundButton;
    _soundEnabledIcon = parts.SoundEnabledIcon;
    _soundDisabledIcon = parts.SoundDisabledIcon;
    _vibroEnabledIcon = parts.VibroEnabledIcon;
    _vibroDisabledIcon = parts.VibroDisabledIcon;
    _restoreButton = parts.RestoreButton;
    _soundButton = parts.SoundButton;
    _vibroButton = parts.VibroButton;
    _gdprButton = parts.GdprButton;
    _nameText = parts.NameText;
    _namePlaceholder = parts.NamePlaceholder;
    // A null button is skipped, so a layout may leave out the ones it does not need.
    auto listen = [this](SimpleButton* button, void (SettingsPopupView::*handler)()) {
        if (button) button->Clicked().AddListener({this, handler});
    };
    listen(parts.BackgroundButton, &SettingsPopupView::OnCloseClicked);
    listen(parts.CloseButton, &SettingsPopupView::OnCloseClicked);
    listen(parts.RestoreButton, &SettingsPopupView::OnRestoreClicked);
    listen(parts.SoundButton, &SettingsPopupView::OnSoundClicked);
    listen(parts.VibroButton, &SettingsPopupView::OnVibroClicked);
    listen(parts.GdprButton, &SettingsPopupView::OnGdprClicked);
    if (parts.NameText) parts.NameText->onValueChanged.Subscribe(*this, [this](const std::string&) { UpdatePlaceholder(); });
    // No change has been reported yet, so the placeholder is matched here to the text the field
    // starts with.
    UpdatePlaceholder();
}

std::string SettingsPopupView::PlayerName() const {
    // A missing field reads as an empty name, which makes UpdatePlaceholder show the placeholder.
    const qv::ui::InputField* field = _nameText.Get();
    return field ? field->Value() : std::string();
}

void SettingsPopupView::SetPlayerName(std::string name) {
    if (qv::ui::InputField* field = _nameText.Get()) field->SetValue(std::move(name));
    // Refreshed directly, so the result does not depend on SetValue raising onValueChanged.
    UpdatePlaceholder();
}

void SettingsPopupView::SetDefaultName(const std::string& name) {
    if (qv::ui::Text* placeholder = _namePlaceholder.Get()) {
        // A name is text, never markup.
        placeholder->SetRichText(false);
        placeholder->SetText(name);
    }
}

void SettingsPopupView::UpdatePlaceholder() {
    if (qv::ui::Text* placeholder = _namePlaceholder.Get()) placeholder->Owner().SetActive(PlayerName().empty());
}

void SettingsPopupView::SetRestoreEnabled(bool enabled) {
    if (SimpleButton* button = _restoreButton.Get()) button->Owner().SetActive(enabled);
}

// The icons are switched as opposites: false hides the enabled icon, shows the disabled one and
// deselects the button.
void SettingsPopupView::SetSoundsEnabled(bool enabled) {
    if (auto* icon = _soundEnabledIcon.Get()) icon->SetActive(enabled);
    if (auto* icon = _soundDisabledIcon.Get()) icon->SetActive(!enabled);
    if (SimpleButton* button = _soundButton.Get()) button->SetIsSelected(enabled);
}

void SettingsPopupView::SetVibroEnabled(bool enabled) {
    if (auto* icon = _vibroEnabledIcon.Get()) icon->SetActive(enabled);
    if (auto* icon = _vibroDisabledIcon.Get()) icon->SetActive(!enabled);
    if (SimpleButton* button = _vibroButton.Get()) button->SetIsSelected(enabled);
}

}  // namespace Game
