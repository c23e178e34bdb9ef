#pragma once
// Coarser copies of a mesh for drawing it small on screen or into the shadow map.
//
//     auto far = MeshSimplifier::Collapse(body, body.TriangleCount() / 2);  // about half the triangles
//     // far.mesh strays from body's surface by about far.error metres
//
// Edges are collapsed where that moves the surface least, until the target is reached or nothing more can
// go. A copy keeps a subset of the source's vertices, each exactly as it was: positions, normals, colours,
// uvs, joints and weights are never averaged, so colour edges stay crisp and skinning follows the same joints.
// Vertices that share a position but differ otherwise (a colour or uv seam) collapse together, so a seam never
// opens. The error measures how far the copy's surface strays from the source's, in the mesh's own space: it is
// the collapses' quadric error, a distance weighted over the surface, and the furthest points (the middles of
// the largest new triangles) stray up to about three times as far. A copy whose error covers about a pixel on
// screen looks as the source does.
#include "engine/render/MeshData.h"

#include <cstddef>

namespace qv {

class MeshSimplifier {
public:
    struct Simplified {
        MeshData mesh;
        float error = 0;  // metres in the mesh's own space that its surface strays from the source's, as measured above
    };

    /// The mesh with edges collapsed down to about `targetTriangles` (never more than it has). Throws
    /// std::invalid_argument naming the mesh if an index points past the vertices or the triangle list is cut
    /// short. The result's bounds are the source's, so effects that fill by height agree; it holds no spare room.
    static Simplified Collapse(const MeshData& mesh, size_t targetTriangles);
};

}  // namespace qv
