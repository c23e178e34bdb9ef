#pragma once
// Builds the hat shop's interface: the heads-up button (on the heads-up canvas), the shop popup with one
// page of cards for hats (under the popups' element) and the earn-gems button that floats over it, and the
// skin unlock popup with its turntable.
//
//     SkinShopViews views = BuildSkinShopViews(scene, &root, canvas.Owner(), PopupsRoot(canvas), sprites,
//                                              skinShopSettings.SkinsCount(SkinType::Hat));
//
// The unlock popup's turntable is a world object under `world`, drawn into the panel.
//
// A page holds every hat on panels of eight cards (four by two) with a dot for each panel. Views sit on
// roots that start inactive; the feature finds them with BindFromHierarchy.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/skinshop/EarnGemsButtonView.h"
#include "game/features/skinshop/SkinShopButtonView.h"
#include "game/features/skinshop/SkinShopPopupView.h"

namespace Game {

class SkinUnlockPopupView;
class SkinPopupSceneView;

struct SkinShopViews {
    SkinShopButtonView* Button = nullptr;
    SkinShopPopupView* Popup = nullptr;
    EarnGemsButtonView* EarnGems = nullptr;
    SkinUnlockPopupView* UnlockPopup = nullptr;
    SkinPopupSceneView* UnlockScene = nullptr;
};

SkinShopViews BuildSkinShopViews(qv::Scene& scene, qv::GameObject* world, qv::GameObject& headsUp, qv::GameObject* popups,
                                 qv::ui::SpriteLibrary& sprites, int hats);

SkinShopButtonView& BuildSkinShopButtonView(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites);
SkinShopPopupView& BuildSkinShopPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites, int hats);
EarnGemsButtonView& BuildEarnGemsButtonView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);
SkinUnlockPopupView& BuildSkinUnlockPopupView(qv::Scene& scene, qv::GameObject* world, qv::GameObject* parent,
                                              qv::ui::SpriteLibrary& sprites, SkinPopupSceneView** sceneView = nullptr);

}  // namespace Game
