/*
 * Runs the five popup builders under one parent and gathers their views. The builders return
 * references, so each pointer is set on return; the struct only points at the views and does not
 * own them.
 */
#include "game/ui/popups/CorePopupsLayout.h"

#include "game/ui/popups/AdLoaderPopupLayout.h"
#include "game/ui/popups/FailPopupLayout.h"
#include "game/ui/popups/MonstersUpgradePopupLayout.h"
#include "game/ui/popups/RevivePopupLayout.h"
#include "game/ui/popups/WinPopupLayout.h"

namespace Game {

CorePopupViews BuildCorePopupViews(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    CorePopupViews views;
    views.Win = &BuildWinPopupView(scene, parent, sprites);
    views.Revive = &BuildRevivePopupView(scene, parent, sprites);
    views.Fail = &BuildFailPopupView(scene, parent, sprites);
    views.MonstersUpgrade = &BuildMonstersUpgradePopupView(scene, parent, sprites);
    views.AdLoader = &BuildAdLoaderPopupView(scene, parent, sprites);
    return views;
}

}  // namespace Game
