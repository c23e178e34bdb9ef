#pragma once
// One primitive of a model's distance field, in the recipe's glTF axes (+y up, +z the model's front,
// +x the model's left). Distances and sizes are metres.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace bake::models {

enum class ShapeKind { Ellipsoid, Capsule, Box, Ring, Extrude };

struct Shape {
    ShapeKind kind = ShapeKind::Ellipsoid;
    glm::vec3 at{0};          // centre (capsule: first end)
    glm::vec3 to{0};          // capsule: second end
    glm::vec3 size{0.1f};     // ellipsoid radii; box half sizes; ring (major, minor, -)
    glm::vec2 radii{0.1f};    // capsule radius at `at` and at `to`
    float round = 0;          // box and extrusion: edge rounding, metres
    float depth = 0;          // extrusion: half depth along local z, metres
    std::vector<glm::vec2> outline;  // extrusion: polygon in local x, y
    glm::quat rotation{1, 0, 0, 0};  // local to model
    bool cut = false;         // subtracted from the group instead of joined
    std::string bone;

    /// Signed distance (negative inside); exact for spheres, capsules and boxes, a close bound otherwise.
    float Distance(glm::vec3 p) const;
    /// A box that holds the shape, for sizing the meshing grid.
    void Bounds(glm::vec3& lo, glm::vec3& hi) const;
    /// The shape reflected through the x = 0 plane.
    Shape Mirrored() const;
};

/// A rotation from Euler degrees applied x, then y, then z about the model's axes (the recipes' order).
glm::quat EulerDegrees(glm::vec3 degrees);

/// Swaps a side suffix: "Arm.L" <-> "Arm.R"; other names are returned as they are.
std::string MirrorName(const std::string& name);

}  // namespace bake::models
