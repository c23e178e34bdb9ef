#pragma once
// The in-world advertising board, for builds with advertisements and a mode other than Disabled (the root
// context sets the mode from the A/B value "InGameAds" at start). Needs LiveAdsSettings bound.
#include "framework/core/FeatureBase.h"

namespace Game {

class LiveAdsFeature final : public Zelmo::FeatureBase {
public:
    bool IsAvailable() override;
    void OnFeatureEnabled() override;
};

}  // namespace Game
