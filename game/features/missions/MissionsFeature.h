#pragma once
// Binds the missions: the model, the rules, the heads-up button, the "Missions" popup with one progress
// counter per mission type, and in development builds the developer keys.
//
//     context.BindFeature<MissionsFeature>();   // after the characters feature (its prize provider), the
//                                               // popups and the feature services' list bound by the root
//
// The views come from the scene: BuildMissionsViews (MissionsLayout.h) makes them.
#include "framework/core/FeatureBase.h"

namespace Game {

class MissionsFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
