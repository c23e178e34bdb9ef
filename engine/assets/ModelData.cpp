/*
 * Answers name lookups by linear scans and adds up triangles.
 */
#include "engine/assets/ModelData.h"

namespace qv {

int ModelData::FindNode(const std::string& nodeName) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == nodeName) return static_cast<int>(i);
    return -1;
}

ClipPtr ModelData::FindClip(const std::string& clipName) const {
    for (const auto& c : clips)
        if (c->name == clipName) return c;
    return nullptr;
}

// Counts each mesh once, however many nodes draw it; a primitive without a mesh adds nothing.
size_t ModelData::TriangleCount() const {
    size_t n = 0;
    for (const auto& m : meshes)
        for (const auto& p : m.primitives) n += p.mesh ? p.mesh->TriangleCount() : 0;
    return n;
}

}  // namespace qv
