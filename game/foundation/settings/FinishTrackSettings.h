#pragma once
// The strip behind the last arena along which the boss flies through the walls, and how it is painted as the
// boss passes.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/Vector3Record.h"

#include <cctype>
#include <string>
#include <vector>

namespace Game {

/// A colour of the paint gradient at a position 0..1 along the strip; colours are sRGB "#rrggbb".
struct FinishTrackGradientKey {
    float Time = 0;
    std::string Color = "#ffffff";
    QV_FIELDS(FinishTrackGradientKey, Time, Color);
};

struct FinishTrackSettings {
    /// Metres: the strip's start from the last arena's centre, in the arena's frame. It must clear the arena's
    /// floor (radius 5), or the strip pokes through it.
    Vector3Record ArenaOffset{0, 0, 5};
    /// Metres of one segment; the strip is TotalSegments of them and an end segment.
    float SegmentLength = 4;
    /// Seconds of the slide-in after a won battle.
    float ShowSegmentsDuration = 0.8f;
    /// Segments before the end segment; at least 1. The walls stand along them: too few leaves the last walls
    /// standing in the air.
    int32_t TotalSegments = 15;
    /// Metres a frame the paint moves once the boss has passed the last segment.
    float LastSegmentsPaintingSpeed = 0.5f;
    /// Seconds before the end segment is painted.
    float LastSegmentPaintingDelay = 0.3f;
    /// Added to the red, green and blue of a segment's second half when it is painted whole; above ~0.3 it
    /// washes out to white.
    float SecondColorBrightness = 0.08f;
    /// The unpainted colours of a segment's two halves.
    std::string TrackColorA = "#efeaf8";
    std::string TrackColorB = "#e2dcf2";
    /// Paint colours along the strip, ascending by Time.
    std::vector<FinishTrackGradientKey> TrackGradient{{0, "#ffd23e"}, {0.5f, "#ff7a3d"}, {1, "#ff3d7a"}};
    QV_FIELDS(FinishTrackSettings, ArenaOffset, SegmentLength, ShowSegmentsDuration, TotalSegments, LastSegmentsPaintingSpeed,
              LastSegmentPaintingDelay, SecondColorBrightness, TrackColorA, TrackColorB, TrackGradient);

    float TrackLength() const { return SegmentLength * static_cast<float>(TotalSegments); }
    float TrackColliderLength() const { return SegmentLength * static_cast<float>(TotalSegments + 1); }

    void Check(qv::RecordReader& reader) const {
        reader.Require(SegmentLength > 0, "SegmentLength", "must be above 0");
        reader.Require(TotalSegments >= 1, "TotalSegments", "must be at least 1");
        reader.Require(ShowSegmentsDuration > 0, "ShowSegmentsDuration", "must be above 0");
        reader.Require(LastSegmentsPaintingSpeed > 0, "LastSegmentsPaintingSpeed", "must be above 0, or the paint never ends");
        reader.Require(!TrackGradient.empty(), "TrackGradient", "must hold at least one colour");
        for (size_t i = 1; i < TrackGradient.size(); ++i)
            reader.Require(TrackGradient[i].Time >= TrackGradient[i - 1].Time, "TrackGradient[" + std::to_string(i) + "].Time",
                           "must not be below the previous key's");
        auto isColor = [](const std::string& text) {
            if (text.size() != 7 || text[0] != '#') return false;
            for (size_t i = 1; i < text.size(); ++i)
                if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
            return true;
        };
        reader.Require(isColor(TrackColorA), "TrackColorA", "must be an sRGB colour \"#rrggbb\"");
        reader.Require(isColor(TrackColorB), "TrackColorB", "must be an sRGB colour \"#rrggbb\"");
        for (size_t i = 0; i < TrackGradient.size(); ++i)
            reader.Require(isColor(TrackGradient[i].Color), "TrackGradient[" + std::to_string(i) + "].Color",
                           "must be an sRGB colour \"#rrggbb\"");
    }
};

}  // namespace Game
