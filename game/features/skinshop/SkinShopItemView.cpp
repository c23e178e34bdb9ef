/*
 * Turns a hat's state and two offer flags into the look of one card, and passes the button's
 * clicks on through the card's own signal. SetParts connects the pieces; SetState and SetPrice
 * skip a piece that is missing or already destroyed.
 */
#include "game/features/skinshop/SkinShopItemView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void SkinShopItemView::SetParts(const Parts& parts) {
    // Parts may be set again: without this removal the former button would go on raising Clicked,
    // and the same button set twice would raise it twice a tap.
    if (auto* old = _button.Get()) old->Clicked().RemoveListener({this, &SkinShopItemView::OnClicked});
    _button = parts.Button;
    _priceText = parts.PriceText;
    _loadableSpriteView = parts.LoadableSpriteView;
    _skinImage = parts.SkinImage;
    _borderImage = parts.BorderImage;
    _backgroundImage = parts.BackgroundImage;
    _lockIcon = parts.LockIcon;
    _checkIcon = parts.CheckIcon;
    _videoIcon = parts.VideoIcon;
    _priceBadge = parts.PriceBadge;
    _normalMaterial = parts.NormalMaterial;
    _lockedMaterial = parts.LockedMaterial;
    _lockedPreset = parts.LockedPreset;
    _unlockedPreset = parts.UnlockedPreset;
    _ownedPreset = parts.OwnedPreset;
    _equippedPreset = parts.EquippedPreset;
    if (parts.Button) parts.Button->Clicked().AddListener({this, &SkinShopItemView::OnClicked});
}

void SkinShopItemView::SetState(SkinState state, bool forVideo, bool forGems) {
    IsAvailableForVideo = forVideo;
    const bool owned = state == SkinState::Owned || state == SkinState::Equipped;
    Show(_videoIcon, forVideo && state == SkinState::Unlocked);
    Show(_priceBadge, state == SkinState::Unlocked && !forVideo);
    Show(_checkIcon, owned);
    Show(_lockIcon, state == SkinState::Locked);

    // Owned hats can be tapped whatever the flags, locked ones never. An unlocked hat with both
    // flags false still shows its price badge, but is disabled.
    const bool enabled = owned || (state != SkinState::Locked && (forVideo || forGems));
    const SkinImageMaterial& material = enabled ? _normalMaterial : _lockedMaterial;
    if (auto* image = _skinImage.Get()) {
        image->SetGrayscale(material.Grayscale);
        image->SetBrightness(material.Brightness);
    }
    if (auto* button = _button.Get()) button->SetIsEnabled(enabled);

    // A disabled card keeps the locked colours even when its hat is unlocked, so a price that
    // cannot be paid looks grey rather than blue.
    const ColorPreset* preset = &_lockedPreset;
    if (enabled) {
        switch (state) {
            case SkinState::Locked: preset = &_lockedPreset; break;
            case SkinState::Unlocked: preset = &_unlockedPreset; break;
            case SkinState::Owned: preset = &_ownedPreset; break;
            case SkinState::Equipped: preset = &_equippedPreset; break;
        }
    }
    if (auto* border = _borderImage.Get()) border->SetColor(preset->BorderColor);
    if (auto* background = _backgroundImage.Get()) background->SetColor(preset->BackgroundColor);
}

void SkinShopItemView::SetPrice(const std::string& text) {
    if (auto* price = _priceText.Get()) price->SetText(text);
}

}  // namespace Game
