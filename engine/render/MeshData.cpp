/*
 * Finds the box around the positions by growing it from the first one; without positions both
 * corners become zero.
 */
#include "engine/render/MeshData.h"

namespace qv {

void MeshData::ComputeBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = Vec3(0);
        return;
    }
    boundsMin = boundsMax = positions.front();
    for (const Vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

}  // namespace qv
