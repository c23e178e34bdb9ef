#pragma once
// All the core popup views of this folder, made at once under one parent (the canvas's "Popups" element):
//
//     CanvasView& canvas = BuildCanvasView(scene, &root);
//     CorePopupViews popups = BuildCorePopupViews(scene, PopupsRoot(canvas), sprites);
//
// Each view sits on its popup's root, inactive until its controller shows it; the root context finds them
// with BindFromHierarchy. The video wait draws on its own layer, above every other popup.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/popups/AdLoaderPopupView.h"
#include "game/ui/popups/FailPopupView.h"
#include "game/ui/popups/MonstersUpgradePopupView.h"
#include "game/ui/popups/RevivePopupView.h"
#include "game/ui/popups/WinPopupView.h"

namespace Game {

struct CorePopupViews {
    WinPopupView* Win = nullptr;
    RevivePopupView* Revive = nullptr;
    FailPopupView* Fail = nullptr;
    MonstersUpgradePopupView* MonstersUpgrade = nullptr;
    AdLoaderPopupView* AdLoader = nullptr;
};

CorePopupViews BuildCorePopupViews(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
