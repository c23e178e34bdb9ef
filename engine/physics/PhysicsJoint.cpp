/*
 * Keeps a process-wide list of enabled joints and a version counter; SyncJoints matches joints to
 * bodies again when the counter differs from the value it last saw.
 */
#include "engine/physics/PhysicsJoint.h"

#include "engine/render/LiveList.h"

namespace qv {

namespace {
LiveList<PhysicsJoint>& Registry() {
    static LiveList<PhysicsJoint> list;
    return list;
}
uint64_t gNextSerial = 0;
uint64_t gLiveVersion = 0;
}  // namespace

PhysicsJoint::~PhysicsJoint() {
    ++gLiveVersion;
    Registry().Remove(_liveIndex);
}
const std::vector<PhysicsJoint*>& PhysicsJoint::Live() { return Registry().Items(); }
uint64_t PhysicsJoint::LiveVersion() { return gLiveVersion; }
void PhysicsJoint::OnEnable() {
    // SyncJoints removes the constraint stored under the old serial and builds another.
    _enableSerial = ++gNextSerial;
    ++gLiveVersion;
    Registry().Add(this, _liveIndex);
}
void PhysicsJoint::OnDisable() {
    ++gLiveVersion;
    Registry().Remove(_liveIndex);
}

}  // namespace qv
