#pragma once
// The collectable counters of the run and their slide in and out.
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"
#include "framework/datatypes/FloatRange.h"

#include <string>

namespace Game {

struct CountersSettings {
    /// Seconds between two counters sliding, and before the first.
    float Delay = 0;
    /// Seconds of one slide.
    float ShowDuration = 0;
    /// Seconds of the icon's pulse.
    float IconPulseDuration = 0;
    /// Seconds of a claim's count-up.
    float ClaimDuration = 0;
    /// Seconds between pulses during a count-up.
    float PulseMinInterval = 0;
    /// Icon scale over the pulse, 0..1.
    Zelmo::AnimationCurve IconPulseCurve;
    /// Anchored x of a counter hidden (Min) and shown (Max), reference units.
    Zelmo::FloatRange PositionRange;
    /// Sprite names under sprites/.
    std::string EggIconSprite = "icon_egg";
    std::string SnarecapIconSprite = "icon_snarecap";
    QV_FIELDS(CountersSettings, Delay, ShowDuration, IconPulseDuration, ClaimDuration, PulseMinInterval, IconPulseCurve, PositionRange, EggIconSprite, SnarecapIconSprite);
};

}  // namespace Game
