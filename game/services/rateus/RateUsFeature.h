#pragma once
// Binds the store-review request. Needs qv::platform::Network and StoreReview bound (PlatformBindings.h)
// and the RateUsSettings.
#include "framework/core/FeatureBase.h"

namespace Game {

class RateUsFeature final : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
