#include "engine/render/MeshSimplifier.h"

#include <fmt/format.h>
#include <meshoptimizer.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace qv {

MeshSimplifier::Simplified MeshSimplifier::Collapse(const MeshData& mesh, size_t targetTriangles) {
    const size_t n = mesh.positions.size();
    if (mesh.indices.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("mesh '{}': {} indices are not a whole number of triangles", mesh.name, mesh.indices.size()));
    for (uint32_t i : mesh.indices)
        if (i >= n)
            throw std::invalid_argument(fmt::format("mesh '{}': index {} points past its {} vertices", mesh.name, i, n));

    Simplified out;
    out.mesh.name = mesh.name;
    out.mesh.boundsMin = mesh.boundsMin;
    out.mesh.boundsMax = mesh.boundsMax;
    if (n == 0 || mesh.indices.empty()) return out;

    std::vector<uint32_t> kept(mesh.indices.size());
    float relative = 0;
    // No bound on the error: the caller decides from the error where a copy is fine enough to be drawn.
    const size_t count = meshopt_simplify(kept.data(), mesh.indices.data(), mesh.indices.size(), &mesh.positions[0].x, n,
                                          sizeof(Vec3), std::min(targetTriangles, mesh.TriangleCount()) * 3,
                                          std::numeric_limits<float>::max(), 0, &relative);
    kept.resize(count);
    out.error = relative * meshopt_simplifyScale(&mesh.positions[0].x, n, sizeof(Vec3));

    // Only the vertices still used are kept, in the order the triangles first use them.
    constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> remap(n, kUnused);
    const bool hasNormals = mesh.normals.size() == n, hasColors = mesh.colors.size() == n;
    const bool hasUvs = mesh.uvs.size() == n, skinned = mesh.joints.size() == n && mesh.weights.size() == n;
    MeshData& m = out.mesh;
    m.indices.reserve(count);
    for (uint32_t& i : kept) {
        if (remap[i] == kUnused) {
            remap[i] = static_cast<uint32_t>(m.positions.size());
            m.positions.push_back(mesh.positions[i]);
            if (hasNormals) m.normals.push_back(mesh.normals[i]);
            if (hasColors) m.colors.push_back(mesh.colors[i]);
            if (hasUvs) m.uvs.push_back(mesh.uvs[i]);
            if (skinned) {
                m.joints.push_back(mesh.joints[i]);
                m.weights.push_back(mesh.weights[i]);
            }
        }
        m.indices.push_back(remap[i]);
    }
    // A coarse copy is kept until a renderer takes it, often beside six others of the same mesh: it holds
    // what it has, not the slack of growing.
    m.positions.shrink_to_fit();
    m.normals.shrink_to_fit();
    m.colors.shrink_to_fit();
    m.uvs.shrink_to_fit();
    m.joints.shrink_to_fit();
    m.weights.shrink_to_fit();
    return out;
}

}  // namespace qv
