#pragma once
// The no-connection prompt: binds the first NoInternetPopupView under the context, the controller that
// watches the network and the popup "NoInternet". Needs qv::platform::Network bound (PlatformBindings.h).
#include "framework/core/FeatureBase.h"

namespace Game {

class NoInternetFeature final : public Zelmo::FeatureBase {
public:
    bool IsAvailable() override;
    void OnFeatureEnabled() override;
};

}  // namespace Game
