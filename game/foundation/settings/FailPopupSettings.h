#pragma once
// The "Fail" popup's pulsing caption.
#include "engine/serialization/Record.h"

#include <cmath>

namespace Game {

struct FailPopupSettings {
    /// The caption's scale swings this far either side of 1; 1 or more shrinks it to nothing at each trough.
    float TextScaleAmplitude = 0;
    /// Radians a second of game time; large values make the caption flicker.
    float TextScaleSpeed = 0;
    QV_FIELDS(FailPopupSettings, TextScaleAmplitude, TextScaleSpeed);

    void Check(qv::RecordReader& reader) const {
        reader.Require(std::isfinite(TextScaleAmplitude) && TextScaleAmplitude >= 0 && TextScaleAmplitude < 1,
                       "TextScaleAmplitude", "must be at least 0 and below 1");
        reader.Require(std::isfinite(TextScaleSpeed) && TextScaleSpeed >= 0, "TextScaleSpeed", "must not be negative");
    }
};

}  // namespace Game
