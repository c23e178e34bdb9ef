#pragma once
// One monster of the collection: its small picture in one of three looks. Locked: a dark picture behind a
// lock. Unlocked (won, then declined): in colour, with a video plate that buys it. Owned: in colour, ticked.
//
//     MonstersPopupItemView& item = settings.ButtonPrefab.Build(scene, grid);
//     item.SetState(MonsterProgressState::Unlocked);    // the only look that takes a click
//     item.Clicked.AddListener(...);
//
// Passive: the collection decides every value.
// Lifetime: the parts are followed by checked handles; the signal is the view's own.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/datatypes/MonsterEnums.h"
#include "game/ui/sprites/LoadableSpriteView.h"

namespace Game {

class MonstersPopupItemView : public qv::Component {
public:
    /// How dark a locked picture is drawn: grey at this brightness.
    static constexpr float LockedBrightness = 0.42f;

    struct Parts {
        qv::ui::Image* Image = nullptr;
        SimpleButton* Button = nullptr;
        LoadableSpriteView* LoadableSpriteView = nullptr;
        qv::GameObject* LockedState = nullptr;
        qv::GameObject* UnlockedState = nullptr;
        qv::GameObject* OwnedState = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> Clicked;

    Game::LoadableSpriteView* LoadableSprite() const { return _loadableSpriteView.Get(); }
    SimpleButton* Button() const { return _button.Get(); }
    /// Each state object shows only in its own state (none for Hidden); the button takes clicks only when
    /// Unlocked; the picture is dark only when Locked.
    void SetState(MonsterProgressState state);
    MonsterProgressState State() const { return _state; }

private:
    /// How the picture is drawn: grey amount and brightness.
    struct Material {
        float Grayscale = 0;
        float Brightness = 1;
    };
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<qv::ui::Image> _image;
    qv::Handle<SimpleButton> _button;
    qv::Handle<Game::LoadableSpriteView> _loadableSpriteView;
    qv::Handle<qv::GameObject> _lockedState;
    qv::Handle<qv::GameObject> _unlockedState;
    qv::Handle<qv::GameObject> _ownedState;
    Material _normalMaterial{0, 1};
    Material _lockedMaterial{1, LockedBrightness};
    MonsterProgressState _state = MonsterProgressState::Locked;
};

}  // namespace Game
