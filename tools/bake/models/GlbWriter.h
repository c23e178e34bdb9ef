#pragma once
// Writes a baked model as glTF 2.0 binary: one node a bone, one skinned mesh node a BakedMesh (a prop's
// mesh node translated to its recipe pivot, if it has one), a named empty node for each recipe's empty entry, and one animation a clip with its events in `extras`.
#include "tools/bake/models/ModelMesher.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bake::models {

/// The .glb bytes of `model`.
std::vector<uint8_t> WriteGlb(const BakedModel& model);

}  // namespace bake::models
