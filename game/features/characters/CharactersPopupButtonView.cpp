/*
 * Turns a state and a few values given by the caller into what one card displays, and passes the
 * button's click on as the card's own signal. SetParts comes first, since a state set before it is
 * stored but not drawn when the parts arrive. Each part is looked up through its handle at every
 * use, and a missing one is skipped. SetState picks which pieces are visible while the text and
 * colour setters fill them regardless of it, so these may be called in either order.
 */
#include "game/features/characters/CharactersPopupButtonView.h"

#include "engine/scene/GameObject.h"
#include "game/services/localization/LocalizedTextView.h"

#include <fmt/format.h>

namespace Game {

void CharactersPopupButtonView::SetParts(const Parts& parts) {
    // Must run before the handle is replaced. Otherwise a second call with the same button would
    // leave two listeners, and one tap would raise Clicked twice.
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &CharactersPopupButtonView::OnClicked});
    _loadableSpriteView = parts.LoadableSpriteView;
    _button = parts.Button;
    _borderImage = parts.BorderImage;
    _checkIcon = parts.CheckIcon;
    _videoButton = parts.VideoButton;
    _featureButton = parts.FeatureButton;
    _videoCounter = parts.VideoCounter;
    _featureText = parts.FeatureText;
    _featureButtonColor = parts.FeatureButtonColor;
    _nameText = parts.NameText;
    _normalColor = parts.NormalColor;
    _selectedColor = parts.SelectedColor;
    if (parts.Button) parts.Button->Clicked().AddListener({this, &CharactersPopupButtonView::OnClicked});
}

void CharactersPopupButtonView::SetState(CharacterButtonState state) {
    _state = state;
    // Applied counts as owned too and differs from Unlocked only in the border colour.
    // LockedForAds, for example, hides the check mark and the name, shows the video plate and
    // keeps the normal border.
    const bool owned = state == CharacterButtonState::Unlocked || state == CharacterButtonState::Applied;
    if (auto* check = _checkIcon.Get()) check->SetActive(owned);
    if (auto* name = _nameText.Get()) name->Owner().SetActive(owned);
    if (auto* video = _videoButton.Get()) video->SetActive(state == CharacterButtonState::LockedForAds);
    if (auto* feature = _featureButton.Get()) feature->SetActive(state == CharacterButtonState::LockedForFeature);
    if (auto* border = _borderImage.Get()) border->SetColor(state == CharacterButtonState::Applied ? _selectedColor : _normalColor);
}

void CharactersPopupButtonView::SetVideoCounter(int current, int max) {
    if (auto* text = _videoCounter.Get()) text->SetText(fmt::format("{}/{}", current, max));
}

void CharactersPopupButtonView::SetFeatureName(const std::string& text) {
    if (auto* label = _featureText.Get()) label->SetText(ToUpperText(text));
}

void CharactersPopupButtonView::SetFeatureColor(qv::Vec4 color) {
    if (auto* image = _featureButtonColor.Get()) image->SetColor(color);
}

void CharactersPopupButtonView::SetName(const std::string& name) {
    if (auto* label = _nameText.Get()) label->SetText(ToUpperText(name));
}

std::string CharactersPopupButtonView::VideoCounterText() const {
    auto* text = _videoCounter.Get();
    return text ? text->GetText() : std::string();
}

std::string CharactersPopupButtonView::FeatureText() const {
    auto* text = _featureText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
