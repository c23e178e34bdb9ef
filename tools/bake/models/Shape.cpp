/*
 * Evaluates primitives as signed distances and gives their bounds and mirror images. A query moves
 * the model-space point into the shape's local frame, then hands it to the formula for the shape's
 * kind; a capsule skips the move, since both its ends are already model-space points. Queries
 * change and cache nothing, so a shape's fields may be edited between calls.
 */
#include "tools/bake/models/Shape.h"

#include <algorithm>
#include <cmath>

namespace bake::models {

namespace {

float Ellipsoid(glm::vec3 p, glm::vec3 r) {
    // Distance bound of a scaled sphere: exact on the surface, smooth off it.
    float k0 = glm::length(p / r);
    // Dividing by k1 brings the scaled length back to metres: radii (2, 1, 1) and p = (4, 0, 0)
    // give k0 = 2, k1 = 1 and a distance of 2. No radius may be zero.
    float k1 = glm::length(p / (r * r));
    // At the centre the quotient would be 0 / 0; the nearest surface is one smallest radius away.
    if (k1 < 1e-9f) return -std::min(r.x, std::min(r.y, r.z));
    return k0 * (k0 - 1.0f) / k1;
}

float Capsule(glm::vec3 p, glm::vec3 a, glm::vec3 b, float r1, float r2) {
    // A cone with rounded ends whose radius runs from r1 at a to r2 at b.
    glm::vec3 ba = b - a;
    float l2 = glm::dot(ba, ba);
    // Ends that coincide leave no axis to divide by, so the result is a sphere of the larger
    // radius.
    if (l2 < 1e-12f) return glm::length(p - a) - std::max(r1, r2);
    float rr = r1 - r2;
    float a2 = l2 - rr * rr;
    float il2 = 1.0f / l2;
    glm::vec3 pa = p - a;
    float y = glm::dot(pa, ba);
    float z = y - l2;
    // x2, y2 and z2 are squared lengths across the axis, along it from a and along it from b, all
    // scaled by l2 squared; after the root, one il2 restores metres.
    glm::vec3 xv = pa * l2 - ba * y;
    float x2 = glm::dot(xv, xv);
    float y2 = y * y * l2;
    float z2 = z * z * l2;
    float k = (rr > 0 ? 1.0f : (rr < 0 ? -1.0f : 0.0f)) * rr * rr * x2;
    // Three regions follow: the ball at b, the ball at a, and the slanted side. With a at the
    // origin, b = (0, 2, 0), both radii 0.5 and p = (1, 1, 0), the last applies: 4 * 0.25 - 0.5 =
    // 0.5.
    if ((z > 0 ? 1.0f : -1.0f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - r2;
    if ((y > 0 ? 1.0f : -1.0f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - r1;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

float Box(glm::vec3 p, glm::vec3 h, float round) {
    // Shrinking the core by the rounding and subtracting it again at the end keeps the flat faces
    // at h.
    glm::vec3 q = glm::abs(p) - (h - glm::vec3(round));
    return glm::length(glm::max(q, glm::vec3(0))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - round;
}

float Ring(glm::vec3 p, float major, float minor) {
    glm::vec2 q(glm::length(glm::vec2(p.x, p.z)) - major, p.y);
    return glm::length(q) - minor;
}

// Needs at least one point; either winding gives the same sign.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        glm::vec2 e = v[j] - v[i], w = p - v[i];
        glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Each edge that a sideways ray from p crosses flips the sign. Pairing >= with < counts a
        // corner at p's own height once, not twice.
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace

float Shape::Distance(glm::vec3 p) const {
    glm::vec3 local = glm::inverse(rotation) * (p - at);
    switch (kind) {
        case ShapeKind::Ellipsoid: return Ellipsoid(local, size);
        case ShapeKind::Capsule: return Capsule(p, at, to, radii.x, radii.y);
        case ShapeKind::Box: return Box(local, size, round);
        case ShapeKind::Ring: return Ring(local, size.x, size.y);
        case ShapeKind::Extrude: {
            // Outline and half depth both shrink by the rounding, which the final subtraction
            // gives back, so the overall size stays as set.
            float d2 = Polygon(glm::vec2(local.x, local.y), outline) + round;
            glm::vec2 w(d2, std::fabs(local.z) - (depth - round));
            return std::min(std::max(w.x, w.y), 0.0f) + glm::length(glm::max(w, glm::vec2(0))) - round;
        }
    }
    return 1e9f;
}

void Shape::Bounds(glm::vec3& lo, glm::vec3& hi) const {
    if (kind == ShapeKind::Capsule) {
        float r = std::max(radii.x, radii.y);
        lo = glm::min(at, to) - glm::vec3(r);
        hi = glm::max(at, to) + glm::vec3(r);
        return;
    }
    // The other kinds get a sphere's radius about the centre, which holds them under any rotation:
    // half sizes (3, 4, 0) give 5.
    float r = 0;
    switch (kind) {
        case ShapeKind::Ellipsoid:
        case ShapeKind::Box: r = glm::length(size); break;
        case ShapeKind::Ring: r = size.x + size.y; break;
        case ShapeKind::Extrude:
            for (auto& v : outline) r = std::max(r, glm::length(v));
            r = std::sqrt(r * r + depth * depth);
            break;
        default: break;
    }
    lo = at - glm::vec3(r);
    hi = at + glm::vec3(r);
}

Shape Shape::Mirrored() const {
    Shape m = *this;
    m.at.x = -at.x;
    m.to.x = -to.x;
    // Reflecting through x = 0 keeps the x axis of a rotation and flips the other two.
    m.rotation = glm::quat(rotation.w, rotation.x, -rotation.y, -rotation.z);
    // A reflected local frame is left-handed; mirror the local outline too so the extrusion matches.
    if (kind == ShapeKind::Extrude)
        for (auto& v : m.outline) v.x = -v.x;
    // Negating x reversed the winding; reversing the order of the points restores it.
    if (kind == ShapeKind::Extrude) std::reverse(m.outline.begin(), m.outline.end());
    m.bone = MirrorName(bone);
    return m;
}

glm::quat EulerDegrees(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first: (90, 0, 90) takes +y to +z about x, and the turn about z
    // then leaves it there.
    return glm::angleAxis(r.z, glm::vec3(0, 0, 1)) * glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
           glm::angleAxis(r.x, glm::vec3(1, 0, 0));
}

std::string MirrorName(const std::string& name) {
    auto ends = [&](const char* s) { return name.size() >= 2 && name.compare(name.size() - 2, 2, s) == 0; };
    if (ends(".L")) return name.substr(0, name.size() - 2) + ".R";
    if (ends(".R")) return name.substr(0, name.size() - 2) + ".L";
    return name;
}

}  // namespace bake::models
