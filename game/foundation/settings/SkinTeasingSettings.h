#pragma once
// The hat that stands on the track for the hero to try on: from which level, which kind of skin, and how the
// hat is posed and put away. Read from content/settings/SkinTeasingSettings.json.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/SkinEnums.h"

#include <cstdint>

namespace Game {

struct SkinTeasingSettings {
    /// First level number (from 0, as saved) with a hat on the track.
    int32_t AvailableFromLevel = 1;
    SkinType SkinType = SkinType::Hat;
    /// Uniform scale of the hat on the track; a hat is made for a head, so it stands larger here.
    float SkinScale = 1;
    /// Seconds the hat takes to shrink away once picked up; more than 0.
    float HideDuration = 0.25f;
    /// Euler degrees of the hat on its stand.
    qv::Vec3 SkinLocalRotation{0};
    /// Metres from the level's hat place to the hat's stand (y lifts it off the track).
    qv::Vec3 SkinLocalPosition{0};
    QV_FIELDS(SkinTeasingSettings, AvailableFromLevel, SkinType, SkinScale, HideDuration, SkinLocalRotation, SkinLocalPosition);

    void Check(qv::RecordReader& reader) const {
        reader.Require(AvailableFromLevel >= 0, "AvailableFromLevel", "must not be negative");
        reader.Require(SkinScale > 0, "SkinScale", "must be above 0");
        reader.Require(HideDuration > 0, "HideDuration", "must be above 0: every tween lasts more than 0");
    }
};

}  // namespace Game
