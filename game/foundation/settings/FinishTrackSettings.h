/*
 * Holds the numbers, colours and templates of the finish track and derives its two lengths on each
 * call, so they follow any change to SegmentLength or TotalSegments.
 */
#pragma once
// The finish track beyond the main arena, painted segment by segment in the finale.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "game/foundation/settings/ColorGradientData.h"

#include <cstdint>

namespace Game {

// Declared only by name, which is enough for the Template fields and spares this header the view
// classes.
class FinishTrackEndSegmentView;
class FinishTrackSegmentView;

struct FinishTrackSettings {
    /// World units.
    qv::Vec3 ArenaOffset{0};
    /// World units.
    float SegmentLength = 0;
    /// Seconds.
    float ShowSegmentsDuration = 0;
    int32_t TotalSegments = 0;
    float LastSegmentsPaintingSpeed = 0;
    /// Seconds.
    float LastSegmentPaintingDelay = 0;
    float SecondColorBrightness = 0;
    /// RGBA, 0..1.
    qv::Vec4 TrackColorA{1};
    qv::Vec4 TrackColorB{1};
    ColorGradientData TrackGradient;
    Zelmo::Template<FinishTrackSegmentView> SegmentTemplate;
    Zelmo::Template<FinishTrackEndSegmentView> EndTemplate;
    QV_FIELDS(FinishTrackSettings, ArenaOffset, SegmentLength, ShowSegmentsDuration, TotalSegments, LastSegmentsPaintingSpeed, LastSegmentPaintingDelay, SecondColorBrightness, TrackColorA, TrackColorB, TrackGradient, SegmentTemplate, EndTemplate);

    // Five segments of 10 units give 50.
    float TrackLength() const { return SegmentLength * static_cast<float>(TotalSegments); }
    // One segment more than TrackLength: five segments of 10 units give 60, and zero segments
    // still give 10.
    float TrackColliderLength() const { return SegmentLength * static_cast<float>(TotalSegments + 1); }
};

}  // namespace Game
