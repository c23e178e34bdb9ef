#pragma once
// Builds the hat on the track (its stand, with a trigger the hero runs into) and the "SkinTeasing" popup.
//
//     BuildSkinTeasingViews(scene, &root, PopupsRoot(canvas), sprites);
//
// The stand starts inactive at the scene's root; its controller moves it under the level's hat place.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/skinteasing/SkinTeasingPopupView.h"
#include "game/features/skinteasing/SkinTeasingView.h"

namespace Game {

struct SkinTeasingViews {
    SkinTeasingView* Stand = nullptr;
    SkinTeasingPopupView* Popup = nullptr;
};

SkinTeasingViews BuildSkinTeasingViews(qv::Scene& scene, qv::GameObject* world, qv::GameObject* popups,
                                       qv::ui::SpriteLibrary& sprites);

}  // namespace Game
