#pragma once
// The fail popup's title pulse.
#include "engine/serialization/Record.h"

namespace Game {

struct FailPopupSettings {
    float TextScaleAmplitude = 0;
    /// Radians a second.
    float TextScaleSpeed = 0;
    QV_FIELDS(FailPopupSettings, TextScaleAmplitude, TextScaleSpeed);
};

}  // namespace Game
