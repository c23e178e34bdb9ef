#pragma once
// Haptic feedback. Callers decide whether the player wants it (the player state's vibration setting).
//
//     if (model.IsVibrationEnabled()) vibration.PlayVibration(VibrationType::Heavy);
#include "game/services/vibration/VibrationType.h"

namespace Game {

class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;
    virtual void PlayVibration(VibrationType type) = 0;
};

/// Plays nothing: the editor.
class EmptyVibrationManager final : public IVibrationManager {
public:
    void PlayVibration(VibrationType) override {}
};

/// Plays nothing: phones whose haptics the game does not drive.
class IOSVibrationManager final : public IVibrationManager {
public:
    void PlayVibration(VibrationType) override {}
};

}  // namespace Game
