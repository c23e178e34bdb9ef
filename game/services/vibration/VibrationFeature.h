#pragma once
// Binds IVibrationManager for where the game runs: silent in the editor, the device vibrator otherwise.
// Needs qv::platform::Haptics and qv::platform::DeviceSystem bound (see PlatformBindings.h).
#include "framework/core/FeatureBase.h"

namespace Game {

class VibrationFeature final : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
