#pragma once
// Simple meshes made in code: spheres, capsules, boxes, cylinders, and merging many into one.
//
//     qv::MeshData body = qv::MeshShapes::Capsule(0.5f, 1.2f, {1, 0.4f, 0.2f, 1});
//     qv::MeshShapes::Append(level, qv::MeshShapes::Box({1, 0.2f, 1}, white), pose);   // merged props
//     auto mesh = std::make_shared<const qv::MeshData>(std::move(body));
//
// Sizes are metres. Every mesh is centred on the origin (a capsule and a cylinder stand on the y axis),
// has outward normals, vertex colours and clockwise front faces, and has its bounds computed.
#include "engine/math/Math.h"
#include "engine/render/MeshData.h"

namespace qv::MeshShapes {

/// `segments` around (at least 3) and `rings` from pole to pole (at least 2).
MeshData Sphere(float radius, Vec4 color, int segments = 24, int rings = 16);
/// A cylinder of `height` between the centres of its two half-sphere caps; total height is height + 2 radius.
MeshData Capsule(float radius, float height, Vec4 color, int segments = 24, int capRings = 8);
/// `halfExtents` from the centre to each face. Faces are flat-shaded.
MeshData Box(Vec3 halfExtents, Vec4 color);
MeshData Cylinder(float radius, float height, Vec4 color, int segments = 24);
/// A flat ring in the xy plane facing -z (towards a viewer in front of it), e.g. a gate's frame.
MeshData Torus(float radius, float tubeRadius, Vec4 color, int segments = 32, int tubeSegments = 12);

/// Appends `part` transformed by `pose` (normals follow), so that many props share one draw.
void Append(MeshData& into, const MeshData& part, const Mat4& pose = Mat4(1));
/// Multiplies vertex colours by a vertical gradient: `bottom` at the lowest vertex, `top` at the highest.
void Gradient(MeshData& mesh, Vec4 bottom, Vec4 top);

}  // namespace qv::MeshShapes
