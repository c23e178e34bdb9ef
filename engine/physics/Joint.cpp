/*
 * Keeps the enabled joints of all worlds in one list, entered on enable and left on disable or
 * destruction, so Live() holds no destroyed joint.
 */
#include "engine/physics/Joint.h"

#include "engine/render/LiveList.h"

namespace qv {

namespace {
LiveList<Joint>& Registry() {
    static LiveList<Joint> list;
    return list;
}
uint64_t gNextSerial = 0;
}  // namespace

Joint::~Joint() { Registry().Remove(_liveIndex); }
const std::vector<Joint*>& Joint::Live() { return Registry().Items(); }
void Joint::OnEnable() {
    _enableSerial = ++gNextSerial;
    Registry().Add(this, _liveIndex);
}
void Joint::OnDisable() { Registry().Remove(_liveIndex); }

}  // namespace qv
