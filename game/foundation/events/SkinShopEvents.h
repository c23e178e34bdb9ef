#pragma once
// Events of the hats: the catalogue, the shop and everything that puts a hat on or takes it off.
// Each event is its own identity; none crosses contexts.
//
//     AddListener(SkinShopEvents::SkinChanged, {this, &HeroSkinController::OnSkinChanged});   // void (const SkinType&)
//     DispatchEvent(SkinShopEvents::SkinChanged, SkinType::Hat);                              // the catalogue is saved
#include "framework/core/ZelmoEvent.h"
#include "game/foundation/datatypes/SkinEnums.h"

#include <string>

namespace Game {

/// An event that names the kind of skin it is about.
class SkinEvent : public Zelmo::ZelmoEvent<SkinType> {};

struct SkinShopEvents {
    /// The catalogue gained a hat the player did not own (bought, won or kept).
    static inline const Zelmo::ZelmoEvent<> NewSkinCollected;
    /// The saved hats are loaded and the always-worn hat is on: hats can be shown.
    static inline const Zelmo::ZelmoEvent<> SkinShopLoaded;
    /// A hat was put on sale; the catalogue is saved.
    static inline const Zelmo::ZelmoEvent<> SkinUnlocked;
    /// The unlock popup presented a hat.
    static inline const Zelmo::ZelmoEvent<> SkinPopupShowed;
    /// A hat of the type was put on or taken off; the catalogue is saved and the hero dressed again.
    static inline const SkinEvent SkinChanged;
    /// A hat was chosen: its sprite's asset name, or "Default" and the skin type's name for the plain look.
    static inline const Zelmo::ZelmoEvent<std::string> SkinChosen;
    /// The shop shows another type's page.
    static inline const SkinEvent TabChanged;
};

}  // namespace Game
