#pragma once
// Binds the hats: the catalogue (SkinShopModel) with its services, the hat on the hero, the shop popup
// "SkinShop" with its heads-up button and earn button, the skin unlock popup "SkinUnlock", and the
// controller that loads and saves the catalogue. Always available.
//
//     context.BindFeature<SkinShopFeature>();   // after the settings, the hero view, the popups, the
//                                               // rewarded videos and the loadable sprites
//
// The views come from the scene: BuildSkinShopViews (SkinShopLayout.h) makes them.
#include "framework/core/FeatureBase.h"

namespace Game {

class SkinShopFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
