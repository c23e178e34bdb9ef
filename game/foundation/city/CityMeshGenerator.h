#pragma once
// The backdrop's city: one mesh of grid x grid plain boxes of random footprint and height, which the city
// controller copies as many pattern views that share it.
//
//     qv::MeshPtr city = Game::CityMeshGenerator::Generate(settings.PatternGridSize(), settings.Spacing,
//                                                          settings.HeightRange, settings.SizeRange, settings.OffsetRange);
//
// Box (column i, row j) is centred at (i * spacing + offset x, j * spacing + offset z), stands on y = 0 and is
// `size` square and `height` tall. Its 20 vertices start at (j * grid + i) * 20 and its 30 indices at
// (j * grid + i) * 30: five faces of four corners (x0, z1, z0, x1, top), each two clockwise triangles with its
// own flat normal. It has no floor: the city lies far below the track, and no camera looks at it from beneath. The draws come from the engine's shared random generator, four a box in the order
// offset x, offset z, height, size, column by column; so the same seed builds the same city.
//
// Each box is tinted from a small palette chosen by its place in the grid (no draw spent on it), darker at
// its foot, so the fogged city below the track reads as many buildings rather than one block.
#include "engine/render/MeshData.h"
#include "framework/datatypes/FloatRange.h"

#include <cstdint>

namespace Game {

struct CityMeshGenerator {
    static qv::MeshData Generate(int32_t gridSize, float spacing, const Zelmo::FloatRange& heightRange,
                                 const Zelmo::FloatRange& sizeRange, const Zelmo::FloatRange& offsetRange);
};

}  // namespace Game
