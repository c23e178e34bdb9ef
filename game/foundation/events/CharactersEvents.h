#pragma once
// Events of the playable characters.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(CharactersEvents::CharacterSet, {this, &HeroHatController::OnCharacterSet});
#include "framework/core/ZelmoEvent.h"
#include "game/foundation/settings/CharacterSkinData.h"

namespace qv {
class GameObject;
}

namespace Game {

struct CharactersEvents {
    /// The hat anchor of the body now worn: an object that follows the body's "HatAnchor" bone.
    static inline const Zelmo::ZelmoEvent<qv::GameObject*> CharacterSet;
    static inline const Zelmo::ZelmoEvent<SkinHairStyle> HairStyleChanged;
    static inline const Zelmo::ZelmoEvent<const CharacterSkinData*> CharacterChosen;
};

}  // namespace Game
