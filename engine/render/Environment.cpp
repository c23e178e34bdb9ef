/*
 * Enabled environments join one list shared by the whole process and leave it when disabled or
 * destroyed, through the index each one carries.
 */
#include "engine/render/Environment.h"

#include "engine/render/LiveList.h"

namespace qv {

namespace {
LiveList<Environment>& Registry() {
    static LiveList<Environment> list;
    return list;
}
}  // namespace

Environment::~Environment() { Registry().Remove(_liveIndex); }
const std::vector<Environment*>& Environment::Live() { return Registry().Items(); }
void Environment::OnEnable() { Registry().Add(this, _liveIndex); }
void Environment::OnDisable() { Registry().Remove(_liveIndex); }

}  // namespace qv
