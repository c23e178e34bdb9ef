#include "engine/physics/PhysicsJoint.h"

#include "engine/render/LiveList.h"

namespace qv {

namespace {
LiveList<PhysicsJoint>& Registry() {
    static LiveList<PhysicsJoint> list;
    return list;
}
uint64_t gNextSerial = 0;
}  // namespace

PhysicsJoint::~PhysicsJoint() { Registry().Remove(_liveIndex); }
const std::vector<PhysicsJoint*>& PhysicsJoint::Live() { return Registry().Items(); }
void PhysicsJoint::OnEnable() {
    _enableSerial = ++gNextSerial;
    Registry().Add(this, _liveIndex);
}
void PhysicsJoint::OnDisable() { Registry().Remove(_liveIndex); }

}  // namespace qv
