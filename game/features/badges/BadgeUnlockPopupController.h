#pragma once
// "BadgeUnlock": presents a badge just earned on its 3D stage, with a flash in and a flash out.
//
//     popups.ShowPopup("BadgeUnlock", settings.GetBadgeTemplate(i));
//
// Shown: the badge copy on the stage (lit apart from the sun), both views shown, Flash, UnlockStart, and
// Shown after BadgesSettings::ShowDelay. Claim hides at once; hidden: the copy destroyed, the stage off,
// Flash, UnlockComplete.
//
// Lifetime: created by the popup manager at start; the copy lives from the show to the hide.
#include "engine/render/MaterialProperties.h"
#include "framework/core/Template.h"
#include "framework/popups/BasePopupController.h"
#include "game/features/badges/BadgeUnlockPopupView.h"
#include "game/features/badges/BadgeUnlockSceneView.h"
#include "game/features/badges/BadgeView.h"
#include "game/foundation/settings/BadgesSettings.h"

namespace Game {

class BadgeUnlockPopupController : public Zelmo::BasePopupController<Zelmo::Template<BadgeView>> {
public:
    BadgeUnlockPopupController(BadgeUnlockPopupView& view, BadgeUnlockSceneView& sceneView, BadgesSettings& settings);

    BadgeView* Badge() const { return _badgeView.Get(); }

protected:
    void OnPopupShown(Zelmo::Template<BadgeView> badge) override;
    void OnPopupHidden() override;

private:
    void OnClaimClicked();

    BadgeUnlockPopupView& _view;
    BadgeUnlockSceneView& _sceneView;
    BadgesSettings& _settings;
    qv::MaterialPropertyBlock _propertyBlock;
    qv::Handle<BadgeView> _badgeView;
};

}  // namespace Game
