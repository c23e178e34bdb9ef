#pragma once
// Binds the badges earned on gym levels: the earning controller, the heads-up button, the "Badges" popup and
// the "BadgeUnlock" presentation.
//
//     context.BindFeature<BadgesFeature>();   // after the settings, the player model, the levels service,
//                                             // the texts and the popups
//
// The views come from the scene: BuildBadgesViews (BadgesLayout.h) makes them.
#include "framework/core/FeatureBase.h"

namespace Game {

class BadgesFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
