#pragma once
// A mesh in memory, in the engine's left-handed axes (glTF's right-handed data is converted once, on load).
//
// Vertex colours carry baked occlusion; the renderer multiplies them into the lit colour. A skinned mesh
// has four joints and weights a vertex, indices into its skeleton's joints. Triangles are clockwise when
// seen from the front.
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct MeshData {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> colors;  // linear RGBA; empty means white
    std::vector<Vec2> uvs;     // empty when untextured
    std::vector<glm::u16vec4> joints;
    std::vector<Vec4> weights;
    std::vector<uint32_t> indices;
    Vec3 boundsMin{0}, boundsMax{0};

    bool IsSkinned() const { return !joints.empty(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    void ComputeBounds();
};

using MeshPtr = std::shared_ptr<const MeshData>;

}  // namespace qv
