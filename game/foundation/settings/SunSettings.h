#pragma once
// The sun's angles for the run, the posing of characters and badges.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

namespace Game {

struct SunSettings {
    /// Seconds.
    float ChangeAngleDuration = 1;
    qv::Quat PosingRotation = qv::IdentityQuat();
    qv::Quat DefaultRotation = qv::IdentityQuat();
    qv::Quat BadgeRotation = qv::IdentityQuat();
    QV_FIELDS(SunSettings, ChangeAngleDuration, PosingRotation, DefaultRotation, BadgeRotation);
};

}  // namespace Game
