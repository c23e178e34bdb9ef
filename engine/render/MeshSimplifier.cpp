#include "engine/render/MeshSimplifier.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

namespace qv {

MeshData MeshSimplifier::Cluster(const MeshData& mesh, float cellSize) {
    if (!(cellSize > 0) || !std::isfinite(cellSize))
        throw std::invalid_argument(fmt::format("mesh '{}': cluster cell size {} must be a positive number of metres",
                                                mesh.name, cellSize));
    const size_t n = mesh.positions.size();
    for (uint32_t i : mesh.indices)
        if (i >= n)
            throw std::invalid_argument(
                fmt::format("mesh '{}': index {} points past its {} vertices", mesh.name, i, n));

    MeshData out;
    out.name = mesh.name;
    out.boundsMin = mesh.boundsMin;
    out.boundsMax = mesh.boundsMax;
    if (n == 0) return out;

    Vec3 origin = mesh.positions[0];
    for (const Vec3& p : mesh.positions) origin = glm::min(origin, p);
    const bool hasNormals = mesh.normals.size() == n, hasColors = mesh.colors.size() == n;
    const bool hasUvs = mesh.uvs.size() == n, skinned = mesh.joints.size() == n && mesh.weights.size() == n;

    // Cell coordinates packed 21 bits each: two million cells along an axis is far beyond any useful grid.
    auto cellKey = [&](Vec3 p) {
        Vec3 c = glm::floor((p - origin) / cellSize);
        auto axis = [](float v) { return static_cast<uint64_t>(std::clamp(v, 0.0f, float((1 << 21) - 1))); };
        return axis(c.x) | axis(c.y) << 21 | axis(c.z) << 42;
    };

    std::unordered_map<uint64_t, uint32_t> cells;
    cells.reserve(n);
    std::vector<uint32_t> remap(n);
    std::vector<float> members;
    for (size_t i = 0; i < n; ++i) {
        auto [it, fresh] = cells.try_emplace(cellKey(mesh.positions[i]), static_cast<uint32_t>(out.positions.size()));
        remap[i] = it->second;
        if (fresh) {
            out.positions.push_back(Vec3(0));
            if (hasNormals) out.normals.push_back(Vec3(0));
            if (hasColors) out.colors.push_back(Vec4(0));
            if (hasUvs) out.uvs.push_back(mesh.uvs[i]);
            if (skinned) {
                out.joints.push_back(mesh.joints[i]);
                out.weights.push_back(mesh.weights[i]);
            }
            members.push_back(0);
        }
        const uint32_t v = it->second;
        out.positions[v] += mesh.positions[i];
        if (hasNormals) out.normals[v] += mesh.normals[i];
        if (hasColors) out.colors[v] += mesh.colors[i];
        members[v] += 1;
    }
    for (size_t v = 0; v < out.positions.size(); ++v) {
        out.positions[v] /= members[v];
        if (hasColors) out.colors[v] /= members[v];
    }
    if (hasNormals) {
        // Opposite sides of a thin part cancel out: such a vertex keeps its first member's normal.
        std::vector<bool> set(out.normals.size(), false);
        for (size_t i = 0; i < n; ++i) {
            const uint32_t v = remap[i];
            if (set[v]) continue;
            set[v] = true;
            float len = glm::length(out.normals[v]);
            out.normals[v] = len > 0.2f * members[v] ? out.normals[v] / len : mesh.normals[i];
        }
    }

    out.indices.reserve(mesh.indices.size());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        const uint32_t a = remap[ia], b = remap[ib], c = remap[ic];
        if (a == b || b == c || a == c) continue;
        Vec3 before = glm::cross(mesh.positions[ib] - mesh.positions[ia], mesh.positions[ic] - mesh.positions[ia]);
        Vec3 after = glm::cross(out.positions[b] - out.positions[a], out.positions[c] - out.positions[a]);
        if (glm::dot(before, after) <= 0) continue;  // turned over, or flattened to a line
        out.indices.insert(out.indices.end(), {a, b, c});
    }
    // A coarse copy is kept until a renderer takes it, often beside six others of the same mesh: it holds
    // what it has, not the full mesh's reserve nor the slack of growing.
    for (auto* list : {&out.positions, &out.normals}) list->shrink_to_fit();
    out.colors.shrink_to_fit();
    out.uvs.shrink_to_fit();
    out.joints.shrink_to_fit();
    out.weights.shrink_to_fit();
    out.indices.shrink_to_fit();
    return out;
}

}  // namespace qv
