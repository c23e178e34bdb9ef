#pragma once
// One character's card in the characters popups: the portrait, a check mark on the owned ones, a video plate
// with the videos watched ("1/3") on those that videos unlock, a coloured label naming the feature on those a
// feature awards, the name on the owned ones, and a border in the selected colour on the worn one. The whole
// card is the button.
//
//     card.SetState(CharacterButtonState::LockedForAds);
//     card.SetVideoCounter(1, 3);                         // "1/3"
//
// Passive: the popup controller decides every state. Lifetime: the parts are followed by checked handles.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/signals/Signal.h"
#include "game/features/characters/CharacterButtonState.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/ui/sprites/LoadableSpriteView.h"

#include <string>

namespace Game {

class CharactersPopupButtonView : public qv::Component {
public:
    struct Parts {
        LoadableSpriteView* LoadableSpriteView = nullptr;
        SimpleButton* Button = nullptr;
        qv::ui::Image* BorderImage = nullptr;
        qv::GameObject* CheckIcon = nullptr;
        qv::GameObject* VideoButton = nullptr;
        qv::GameObject* FeatureButton = nullptr;
        qv::ui::Text* VideoCounter = nullptr;
        qv::ui::Text* FeatureText = nullptr;
        qv::ui::Image* FeatureButtonColor = nullptr;
        qv::ui::Text* NameText = nullptr;
        qv::Vec4 NormalColor{1, 1, 1, 1};
        qv::Vec4 SelectedColor{1, 1, 1, 1};
    };
    void SetParts(const Parts& parts);

    /// Raised when the card is tapped.
    Zelmo::Signal<> Clicked;

    void SetState(CharacterButtonState state);
    CharacterButtonState State() const { return _state; }
    /// "{current}/{max}" on the video plate.
    void SetVideoCounter(int current, int max);
    /// The feature's name, in capitals, on its label.
    void SetFeatureName(const std::string& text);
    void SetFeatureColor(qv::Vec4 color);
    /// The character's name, in capitals; shown while the character is owned.
    void SetName(const std::string& name);

    Game::LoadableSpriteView* LoadableSprite() const { return _loadableSpriteView.Get(); }
    SimpleButton* Button() const { return _button.Get(); }
    std::string VideoCounterText() const;
    std::string FeatureText() const;

private:
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<Game::LoadableSpriteView> _loadableSpriteView;
    qv::Handle<SimpleButton> _button;
    qv::Handle<qv::ui::Image> _borderImage;
    qv::Handle<qv::GameObject> _checkIcon;
    qv::Handle<qv::GameObject> _videoButton;
    qv::Handle<qv::GameObject> _featureButton;
    qv::Handle<qv::ui::Text> _videoCounter;
    qv::Handle<qv::ui::Text> _featureText;
    qv::Handle<qv::ui::Image> _featureButtonColor;
    qv::Handle<qv::ui::Text> _nameText;
    qv::Vec4 _normalColor{1, 1, 1, 1};
    qv::Vec4 _selectedColor{1, 1, 1, 1};
    CharacterButtonState _state = CharacterButtonState::Unlocked;
};

}  // namespace Game
