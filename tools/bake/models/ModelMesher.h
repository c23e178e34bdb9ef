#pragma once
// Turns a checked recipe into triangles: each group meshed alone by surface nets (so colour edges stay
// crisp), simplified to the model's budget, lit by the field's gradient, darkened by baked occlusion in
// its vertex colours, and skinned to the bones its shapes name. Eyes are true spheres.
//
//     BakedModel model = MeshModel(recipe);   // about 0.1 s for a creature
#include "tools/bake/models/ModelRecipe.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bake::models {

struct BakedMesh {
    std::string name;  // node name: "Body", "Hair_Full"...
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> colors;  // linear RGBA, occlusion multiplied in
    std::vector<std::array<uint16_t, 4>> joints;
    std::vector<glm::vec4> weights;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
};

struct BakedModel {
    const ModelRecipe* recipe = nullptr;
    std::vector<BakedMesh> meshes;
    /// Triangles drawn at once: the body and its largest other node (one hair style shows at a time).
    size_t DrawnTriangles() const;
};

/// Meshes every group and eye of `recipe`; throws BakeError when the result cannot keep its budget.
BakedModel MeshModel(const ModelRecipe& recipe);

}  // namespace bake::models
