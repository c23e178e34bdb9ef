/*
 * Gives a collection card its look for one progress state. SetParts keeps the built pieces as
 * handles, passes the button's click on to the card's own signal and redraws the current state;
 * SetState then switches the three state objects and tints the picture, skipping a piece that is
 * missing or gone.
 */
#include "game/ui/popups/MonstersPopupItemView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void MonstersPopupItemView::SetParts(const Parts& parts) {
    _image = parts.Image;
    _button = parts.Button;
    _loadableSpriteView = parts.LoadableSpriteView;
    _lockedState = parts.LockedState;
    _unlockedState = parts.UnlockedState;
    _ownedState = parts.OwnedState;
    if (parts.Button) parts.Button->Clicked().AddListener({this, &MonstersPopupItemView::OnClicked});
    // The state starts as Locked, so a fresh card shows the lock and not all three state objects
    // at once.
    SetState(_state);
}

void MonstersPopupItemView::SetState(MonsterProgressState state) {
    _state = state;
    if (auto* object = _lockedState.Get()) object->SetActive(state == MonsterProgressState::Locked);
    if (auto* object = _unlockedState.Get()) object->SetActive(state == MonsterProgressState::Unlocked);
    if (auto* object = _ownedState.Get()) object->SetActive(state == MonsterProgressState::Owned);
    if (auto* button = _button.Get()) button->IsInteractable = state == MonsterProgressState::Unlocked;
    if (auto* image = _image.Get()) {
        const Material& material = state == MonsterProgressState::Locked ? _lockedMaterial : _normalMaterial;
        image->SetGrayscale(material.Grayscale);
        image->SetBrightness(material.Brightness);
    }
}

}  // namespace Game
