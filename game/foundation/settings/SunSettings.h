#pragma once
// How the sun's elevation turns while screens show the hero posing or a badge.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

namespace Game {

/// Euler degrees (applied z, then x, then y) of the sun's inner light.
struct SunAngles {
    float X = 0;
    float Y = 0;
    float Z = 0;
    QV_FIELDS(SunAngles, X, Y, Z);
    qv::Quat ToQuat() const { return qv::EulerToQuat({X, Y, Z}); }
};

struct SunSettings {
    /// Seconds of a turn between the default and the posing elevation. 0 jumps at once.
    float ChangeAngleDuration = 1;
    /// The light's local rotation in play, while a popup poses the hero, and while a badge is unlocked. An
    /// elevation (X) near 0 grazes the track and stretches shadows across the whole screen; near 90 it
    /// flattens every model.
    SunAngles DefaultRotation{50, -30, 0};
    SunAngles PosingRotation{35, 20, 0};
    SunAngles BadgeRotation{60, 0, 0};
    QV_FIELDS(SunSettings, ChangeAngleDuration, DefaultRotation, PosingRotation, BadgeRotation);

    void Check(qv::RecordReader& reader) const {
        reader.Require(ChangeAngleDuration >= 0, "ChangeAngleDuration", "must not be negative");
    }
};

}  // namespace Game
