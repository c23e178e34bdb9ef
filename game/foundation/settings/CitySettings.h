#pragma once
// The city below the track: a grid of pattern copies, each a generated block of buildings.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"

#include <cmath>
#include <string>

namespace Game {

class CityPatternView;

struct FloatRangeRecord {
    float Min = 0;
    float Max = 0;
    QV_FIELDS(FloatRangeRecord, Min, Max);
};

struct CitySettings {
    /// The pattern view copied GridSize x GridSize times, all sharing one generated mesh.
    Zelmo::Template<CityPatternView> PatternTemplate{"CityPattern", nullptr};
    /// World units: building heights, footprints and their jitter.
    FloatRangeRecord HeightRange{20, 80};
    FloatRangeRecord SizeRange{6, 12};
    FloatRangeRecord OffsetRange{0, 2};
    /// Pattern copies a side; at least 2.
    int32_t GridSize = 5;
    /// World units between buildings; above 0.
    float Spacing = 10;
    /// World units from the camera at which the city is cut.
    float ClipPlane = 200;
    /// World units below the track.
    float DepthY = -60;
    QV_FIELDS(CitySettings, PatternTemplate, HeightRange, SizeRange, OffsetRange, GridSize, Spacing, ClipPlane, DepthY);

    int TotalPatterns() const { return GridSize * GridSize; }
    float PatternSize() const {
        const float r = static_cast<float>(qv::RoundToInt(Spacing * (2 * ClipPlane / static_cast<float>(GridSize - 1))));
        return Spacing + r / Spacing;
    }
    int PatternGridSize() const { return static_cast<int>(std::ceil((PatternSize() - Spacing) / Spacing)); }

    void Check(qv::RecordReader& reader) const {
        reader.Require(GridSize >= 2, "GridSize", "must be at least 2");
        reader.Require(Spacing > 0, "Spacing", "must be above 0");
        reader.Require(HeightRange.Min <= HeightRange.Max, "HeightRange", "Min must not exceed Max");
        reader.Require(SizeRange.Min <= SizeRange.Max, "SizeRange", "Min must not exceed Max");
    }
};

}  // namespace Game
