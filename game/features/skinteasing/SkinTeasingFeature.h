#pragma once
// Binds the hat on the track: the service that picks it, the stand on the track and its controller, and
// the "SkinTeasing" popup that offers to keep it. Always available.
//
//     context.BindFeature<SkinTeasingFeature>();   // after the hat shop's feature and the level's hat place
//
// The views come from the scene: BuildSkinTeasingViews (SkinTeasingLayout.h) makes them.
#include "framework/core/FeatureBase.h"

namespace Game {

class SkinTeasingFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
