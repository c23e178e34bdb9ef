#pragma once
// The focused tutorial's pointing hand.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

namespace Game {

struct FocusedTutorialSettings {
    bool IsAvailableInEditor = false;
    /// Radians a second of the hand's bob.
    float HandSpeed = 0;
    /// Reference units.
    float HandAmplitude = 0;
    /// Reference units from the focused button.
    qv::Vec2 HandOffset{0};
    QV_FIELDS(FocusedTutorialSettings, IsAvailableInEditor, HandSpeed, HandAmplitude, HandOffset);
};

}  // namespace Game
