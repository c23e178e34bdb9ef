#pragma once
// Coarser copies of a mesh for drawing it small on screen or into the shadow map.
//
//     MeshData far = MeshSimplifier::Cluster(body, 0.05f);   // vertices merged on a 5 cm grid
//
// Vertices that fall into the same cube of a grid are merged into one: its position, normal and colour are
// the members' mean, its uv, joints and weights those of its first member (a mean would smear across uv
// seams and mix unrelated joints). Triangles whose corners merged away, or that turned over, are dropped.
// Every vertex moves by at most one cell diagonal, so a cell well under a pixel (or shadow texel) on screen
// leaves the picture as it was. Sharp corners round off by up to half a cell; thin parts thinner than a cell
// collapse, so a cell is best kept to a small fraction of the mesh's size.
#include "engine/render/MeshData.h"

namespace qv {

class MeshSimplifier {
public:
    /// The mesh with its vertices merged on a grid of `cellSize` metres (in the mesh's own space). Throws
    /// std::invalid_argument naming the mesh if `cellSize` is not a positive finite number, or if an index
    /// points past the vertices. The result's bounds are the source's, so effects that fill by height agree.
    static MeshData Cluster(const MeshData& mesh, float cellSize);
};

}  // namespace qv
