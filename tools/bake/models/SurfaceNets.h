#pragma once
// Meshes the zero level of a distance field by surface nets: one vertex a surface cell, one quad a
// crossing grid edge. Triangles wind counter-clockwise seen from outside (glTF's front faces).
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace bake::models {

struct RawMesh {
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
};

using Field = std::function<float(glm::vec3)>;

/// Samples `field` on a grid of cell size `cell` (metres) over [lo, hi] and meshes its surface.
/// Vertices are pulled onto the surface along the gradient, so the grid does not show as steps.
RawMesh SurfaceNets(const Field& field, glm::vec3 lo, glm::vec3 hi, float cell);

/// The field's gradient by central differences, normalised; +y when it vanishes.
glm::vec3 FieldNormal(const Field& field, glm::vec3 p, float step);

}  // namespace bake::models
