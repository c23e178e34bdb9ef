#pragma once
// One card of the hat shop: the hat's picture, its price or a video mark, and a lock or a check. Its
// colours and the picture's look follow the hat's state and whether it can be tapped.
//
//     card.SetState(SkinState::Unlocked, /*forVideo*/ false, /*forGems*/ true);   // price badge, enabled
//     card.Clicked.AddListener({this, &SkinShopPageView::OnCard});
//
// The enabled state lives on the card's button, and SetState may come before the button's first
// activation: the button keeps it and draws it when it shows.
//
// Lifetime: parts are followed by checked handles; the signal is the card's own.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/datatypes/SkinEnums.h"
#include "game/ui/sprites/LoadableSpriteView.h"

#include <string>

namespace Game {

/// Border and background colours of a card.
struct ColorPreset {
    qv::Vec4 BorderColor{1};
    qv::Vec4 BackgroundColor{1};
};

/// How the hat's picture is drawn: in colour, or greyed and dimmed.
struct SkinImageMaterial {
    float Grayscale = 0;
    float Brightness = 1;
};

class SkinShopItemView : public qv::Component {
public:
    struct Parts {
        SimpleButton* Button = nullptr;
        qv::ui::Text* PriceText = nullptr;
        LoadableSpriteView* LoadableSpriteView = nullptr;
        qv::ui::Image* SkinImage = nullptr;
        qv::ui::Image* BorderImage = nullptr;
        qv::ui::Image* BackgroundImage = nullptr;
        qv::GameObject* LockIcon = nullptr;
        qv::GameObject* CheckIcon = nullptr;
        qv::GameObject* VideoIcon = nullptr;
        qv::GameObject* PriceBadge = nullptr;
        SkinImageMaterial NormalMaterial;
        SkinImageMaterial LockedMaterial{1, 0.8f};
        ColorPreset LockedPreset, UnlockedPreset, OwnedPreset, EquippedPreset;
    };
    void SetParts(const Parts& parts);

    /// Raised when the card's button is clicked.
    Zelmo::Signal<> Clicked;
    bool IsAvailableForVideo = false;

    void SetState(SkinState state, bool forVideo, bool forGems);
    void SetPrice(const std::string& text);

    LoadableSpriteView* GetLoadableSpriteView() const { return _loadableSpriteView.Get(); }
    SimpleButton* Button() const { return _button.Get(); }
    bool IsEnabled() const { return _button && _button->IsEnabled(); }
    bool IsLockShown() const { return Shown(_lockIcon); }
    bool IsCheckShown() const { return Shown(_checkIcon); }
    bool IsVideoShown() const { return Shown(_videoIcon); }
    bool IsPriceShown() const { return Shown(_priceBadge); }
    std::string PriceText() const { return _priceText ? _priceText->GetText() : std::string(); }
    qv::Vec4 BorderColor() const { return _borderImage ? _borderImage->Color() : qv::Vec4{0}; }

private:
    static bool Shown(const qv::Handle<qv::GameObject>& object) { return object && object->ActiveSelf(); }
    static void Show(const qv::Handle<qv::GameObject>& object, bool on) {
        if (object) object->SetActive(on);
    }
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<SimpleButton> _button;
    qv::Handle<qv::ui::Text> _priceText;
    qv::Handle<LoadableSpriteView> _loadableSpriteView;
    qv::Handle<qv::ui::Image> _skinImage, _borderImage, _backgroundImage;
    qv::Handle<qv::GameObject> _lockIcon, _checkIcon, _videoIcon, _priceBadge;
    SkinImageMaterial _normalMaterial, _lockedMaterial;
    ColorPreset _lockedPreset, _unlockedPreset, _ownedPreset, _equippedPreset;
};

}  // namespace Game
