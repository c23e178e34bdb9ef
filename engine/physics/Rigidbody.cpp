/*
 * Holds a body's settings and motion on the scene side and marks what has changed for the physics
 * step to pick up. Setting changes raise two counters, one per body and one shared by all, so a
 * reader can notice them by comparing numbers. Velocity writes set a dirty flag, while forces and
 * torque impulses add up until the next step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/render/LiveList.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace qv {

namespace {
LiveList<Rigidbody>& Registry() {
    static LiveList<Rigidbody> list;
    return list;
}
uint64_t gLiveVersion = 0;
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Rigidbody::~Rigidbody() {
    ++gLiveVersion;
    Registry().Remove(_liveIndex);
}

const std::vector<Rigidbody*>& Rigidbody::Live() { return Registry().Items(); }

uint64_t Rigidbody::LiveVersion() { return gLiveVersion; }

void Rigidbody::OnEnable() {
    ++gLiveVersion;
    Registry().Add(this, _liveIndex);
}
void Rigidbody::OnDisable() {
    // A disabled body is not stepped, so a stale sleeping flag would otherwise linger.
    _sleeping = false;
    ++gLiveVersion;
    Registry().Remove(_liveIndex);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    ++_configVersion;
    ++gLiveVersion;
}

void Rigidbody::SetMass(float kilograms) {
    // NaN, infinity, zero and negative values all become 0.001, so AddImpulse can divide by the
    // mass.
    _mass = std::isfinite(kilograms) && kilograms > 0.001f ? kilograms : 0.001f;
    ++_configVersion;
    ++gLiveVersion;
}

void Rigidbody::SetUseGravity(bool on) {
    _useGravity = on;
    ++_configVersion;
    ++gLiveVersion;
}

void Rigidbody::SetDrag(float linear, float angular) {
    _drag = std::isfinite(linear) ? Clamp01(linear) : 0;
    _angularDrag = std::isfinite(angular) ? Clamp01(angular) : 0;
    ++_configVersion;
    ++gLiveVersion;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!Finite(velocity)) return;
    _velocity = velocity;
    _velocityDirty = true;
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (!Finite(radiansPerSecond)) return;
    _angularVelocity = radiansPerSecond;
    _velocityDirty = true;
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (_kinematic || !Finite(impulse)) return;
    _velocity += impulse / _mass;
    _velocityDirty = true;
}

void Rigidbody::AddImpulseAtPoint(Vec3 impulse, Vec3 worldPoint) {
    if (_kinematic || !Finite(impulse) || !Finite(worldPoint)) return;
    AddImpulse(impulse);
    // Lever arm cross impulse: (0, 0, 30) applied 0.5 m above the object's position gives (15, 0,
    // 0), a spin about x.
    _pendingTorqueImpulse += glm::cross(worldPoint - Owner().Position(), impulse);
}

void Rigidbody::AddForce(Vec3 force) {
    if (_kinematic || !Finite(force)) return;
    _pendingForce += force;
}

void Rigidbody::AddTorqueImpulse(Vec3 torqueImpulse) {
    if (_kinematic || !Finite(torqueImpulse)) return;
    _pendingTorqueImpulse += torqueImpulse;
}

void Rigidbody::Stop() {
    _velocity = _angularVelocity = Vec3{0};
    // Also drops what was queued since the last step, which would set the body moving again.
    _pendingForce = _pendingTorqueImpulse = Vec3{0};
    _velocityDirty = true;
}

}  // namespace qv
