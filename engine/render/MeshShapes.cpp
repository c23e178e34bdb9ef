/*
 * Builds simple meshes from rings or faces of vertices and merges or tints meshes that exist
 * already. Sphere and Capsule only describe an outline, which Lathe turns around the y axis; Box,
 * Cylinder and Torus place their own vertices. They all add corners through Vertex and join them
 * through Triangle, which reads positions and normals, so the vertices must be in the mesh before
 * a triangle names them. Bounds are computed last, once the positions are complete.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>

namespace qv::MeshShapes {

namespace {

/// Adds a triangle, flipped where needed so that it is clockwise seen from the side its normals face.
void Triangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
    // The sum of the three normals tells which side is outside, so callers may give the corners in
    // either order. Swapping b and c reverses the winding and leaves the surface as it was.
    Vec3 pa = m.positions[a], pb = m.positions[b], pc = m.positions[c];
    Vec3 facing = m.normals[a] + m.normals[b] + m.normals[c];
    // With +z forward and clockwise fronts, cross(b - a, c - a) points to the front.
    if (glm::dot(glm::cross(pb - pa, pc - pa), facing) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Grows the three lists together so that they stay aligned, and returns the new vertex's index for
// use in Triangle.
uint32_t Vertex(MeshData& m, Vec3 p, Vec3 n, Vec4 color) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.colors.push_back(color);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

/// A surface of revolution around y: `profile` gives (radius, y, normal radial part, normal y) per ring.
MeshData Lathe(const std::vector<Vec4>& profile, Vec4 color, int segments) {
    MeshData m;
    segments = std::max(segments, 3);
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        // Runs one step past the last segment: the first column is repeated at the seam, so 24
        // segments make 25 vertices a ring. The row length below counts that extra column.
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * float(s) / float(segments);
            float ca = std::cos(a), sa = std::sin(a);
            Vec4 p = profile[r];
            Vec3 n{p.z * ca, p.w, p.z * sa};
            // The radial and vertical parts need not have unit length; a zero normal becomes
            // straight up rather than a division by zero.
            float len = glm::length(n);
            Vertex(m, {p.x * ca, p.y, p.x * sa}, len > 0 ? n / len : Vec3(0, 1, 0), color);
        }
    }
    const uint32_t row = segments + 1;
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t i0 = r * row + s, i1 = i0 + 1, i2 = i0 + row, i3 = i2 + 1;
            // Where a ring shrinks to a pole, its neighbouring vertices coincide and one triangle
            // of the quad would have no area, so it is left out. The small tolerance is needed
            // because the sine of a rounded pi is not exactly 0.
            if (profile[r].x > 1e-6f) Triangle(m, i0, i2, i1);
            if (profile[r + 1].x > 1e-6f) Triangle(m, i1, i2, i3);
        }
    m.ComputeBounds();
    return m;
}

}  // namespace

MeshData Sphere(float radius, Vec4 color, int segments, int rings) {
    // A single step would leave just the two poles, with no ring between them to carry a surface.
    rings = std::max(rings, 2);
    std::vector<Vec4> profile;
    for (int r = 0; r <= rings; ++r) {
        // With 16 rings, r = 8 gives a quarter turn: full radius, y = 0 and a normal pointing
        // straight out.
        float t = kPi * float(r) / float(rings);  // 0 at the top
        float s = std::sin(t), c = std::cos(t);
        profile.push_back({radius * s, radius * c, s, c});
    }
    MeshData m = Lathe(profile, color, segments);
    m.name = "sphere";
    return m;
}

MeshData Capsule(float radius, float height, Vec4 color, int segments, int capRings) {
    capRings = std::max(capRings, 2);
    height = std::max(height, 0.0f);
    std::vector<Vec4> profile;
    // The upper cap, from its pole down to its equator.
    for (int r = 0; r <= capRings; ++r) {
        float t = 0.5f * kPi * float(r) / float(capRings);
        profile.push_back({radius * std::sin(t), height * 0.5f + radius * std::cos(t), std::sin(t), std::cos(t)});
    }
    // The lower cap starts with an equator ring of its own. Lathe joins it to the ring above, and
    // that band is the straight wall, with level normals at both ends.
    for (int r = 0; r <= capRings; ++r) {
        float t = 0.5f * kPi + 0.5f * kPi * float(r) / float(capRings);
        profile.push_back({radius * std::sin(t), -height * 0.5f + radius * std::cos(t), std::sin(t), std::cos(t)});
    }
    MeshData m = Lathe(profile, color, segments);
    m.name = "capsule";
    return m;
}

MeshData Box(Vec3 h, Vec4 color) {
    MeshData m;
    m.name = "box";
    const Vec3 axes[3] = {kRight, kUp, kForward};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 n = axes[axis] * sign;
            // The other two axes span the face; the remainder wraps them around, so axis 2 uses
            // axes 0 and 1.
            Vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            // Multiplying by component keeps only this axis's extent: h = (1, 0.2, 1) with the
            // downward normal gives (0, -0.2, 0).
            Vec3 c = n * h;
            Vec3 du = u * h, dv = v * h;
            // Each face gets four vertices of its own, 24 in all, because a corner shared between
            // faces could hold only one normal.
            uint32_t a = Vertex(m, c - du - dv, n, color), b = Vertex(m, c + du - dv, n, color);
            uint32_t d = Vertex(m, c + du + dv, n, color), e = Vertex(m, c - du + dv, n, color);
            Triangle(m, a, b, d);
            Triangle(m, a, d, e);
        }
    m.ComputeBounds();
    return m;
}

MeshData Cylinder(float radius, float height, Vec4 color, int segments) {
    MeshData m;
    m.name = "cylinder";
    segments = std::max(segments, 3);
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    // Each step adds a bottom and then a top vertex, so column s holds indices 2s and 2s + 1, and
    // the next column starts at 2s + 2.
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * float(s) / float(segments);
        Vec3 n{std::cos(a), 0, std::sin(a)};
        Vertex(m, Vec3(n.x * radius, y0, n.z * radius), n, color);
        Vertex(m, Vec3(n.x * radius, y1, n.z * radius), n, color);
    }
    for (int s = 0; s < segments; ++s) {
        uint32_t i = s * 2;
        Triangle(m, i, i + 1, i + 2);
        Triangle(m, i + 1, i + 3, i + 2);
    }
    // The end discs repeat the rim's positions, since their normals point along y while the wall's
    // point outwards.
    for (float sign : {-1.0f, 1.0f}) {
        Vec3 n{0, sign, 0};
        uint32_t centre = Vertex(m, {0, sign * height * 0.5f, 0}, n, color);
        // Must be read after the centre is added and before the rim, so that first + s names rim
        // vertex s.
        uint32_t first = static_cast<uint32_t>(m.positions.size());
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * float(s) / float(segments);
            Vertex(m, {std::cos(a) * radius, sign * height * 0.5f, std::sin(a) * radius}, n, color);
        }
        for (int s = 0; s < segments; ++s) Triangle(m, centre, first + s, first + s + 1);
    }
    m.ComputeBounds();
    return m;
}

MeshData Torus(float radius, float tube, Vec4 color, int segments, int tubeSegments) {
    MeshData m;
    m.name = "torus";
    segments = std::max(segments, 3);
    tubeSegments = std::max(tubeSegments, 3);
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * float(s) / float(segments);
        // Direction from the middle of the ring to the centre of the tube at this step.
        Vec3 dir{std::cos(a), std::sin(a), 0};
        for (int t = 0; t <= tubeSegments; ++t) {
            float b = 2 * kPi * float(t) / float(tubeSegments);
            // Turns around the tube, from straight outwards at b = 0 through +z; it serves both as
            // the normal and as the offset from the tube's centre.
            Vec3 n = dir * std::cos(b) + Vec3(0, 0, std::sin(b));
            Vertex(m, dir * radius + n * tube, n, color);
        }
    }
    const uint32_t row = tubeSegments + 1;
    for (int s = 0; s < segments; ++s)
        for (int t = 0; t < tubeSegments; ++t) {
            uint32_t i0 = s * row + t, i1 = i0 + 1, i2 = i0 + row, i3 = i2 + 1;
            Triangle(m, i0, i2, i1);
            Triangle(m, i1, i2, i3);
        }
    m.ComputeBounds();
    return m;
}

void Append(MeshData& into, const MeshData& part, const Mat4& pose) {
    // Taken before any vertex is added: with 24 vertices present, the part's index 3 becomes 27.
    const auto base = static_cast<uint32_t>(into.positions.size());
    const Mat3 linear(pose);
    // The inverse transpose keeps normals at right angles to a surface under uneven scale: a scale
    // of (2, 1, 1) turns (1, 1, 0) into (0.5, 1, 0) before it is normalized.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // Keep the colour list aligned with the positions when only one side has colours.
    if (into.colors.size() < into.positions.size()) into.colors.resize(into.positions.size(), Vec4(1));
    for (size_t i = 0; i < part.positions.size(); ++i) {
        into.positions.push_back(Vec3(pose * Vec4(part.positions[i], 1)));
        Vec3 n = i < part.normals.size() ? normalMatrix * part.normals[i] : Vec3(0, 1, 0);
        float len = glm::length(n);
        into.normals.push_back(len > 0 ? n / len : Vec3(0, 1, 0));
        into.colors.push_back(i < part.colors.size() ? part.colors[i] : Vec4(1));
    }
    // A mirroring pose turns every triangle inside out: swap two corners to keep fronts clockwise.
    const bool mirrored = glm::determinant(linear) < 0;
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        uint32_t a = part.indices[t], b = part.indices[t + 1], c = part.indices[t + 2];
        if (mirrored) std::swap(b, c);
        into.indices.insert(into.indices.end(), {base + a, base + b, base + c});
    }
    into.ComputeBounds();
}

void Gradient(MeshData& mesh, Vec4 bottom, Vec4 top) {
    if (mesh.positions.empty()) return;
    // The gradient runs between the lowest and highest y, so the bounds are refreshed from the
    // current positions first.
    mesh.ComputeBounds();
    // Missing colours start white, which the multiplication below turns into the plain gradient.
    // Existing colours are kept as a factor, so a second call tints the result of the first.
    if (mesh.colors.size() < mesh.positions.size()) mesh.colors.resize(mesh.positions.size(), Vec4(1));
    float lo = mesh.boundsMin.y, hi = mesh.boundsMax.y;
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        mesh.colors[i] *= glm::mix(bottom, top, InverseLerp(lo, hi, mesh.positions[i].y));
}

}  // namespace qv::MeshShapes
