#pragma once
// Binds the audio advertisements' controller, in every build (it checks the player's purchase itself).
// Needs qv::platform::AudioAds bound (see PlatformBindings.h).
#include "framework/core/FeatureBase.h"

namespace Game {

class AudioAdsFeature final : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
