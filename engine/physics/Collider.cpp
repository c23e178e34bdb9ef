/*
 * Keeps a process-wide registry of enabled colliders and the counters by which PhysicsSystem
 * notices change. Enabling, disabling or destroying a collider raises the shared live version,
 * which makes Sync rescan the registry. The setters raise the collider's own config version
 * instead, which makes Sync rebuild that one body in place with its contacts kept.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/LiveList.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
LiveList<Collider>& Registry() {
    static LiveList<Collider> list;
    return list;
}
uint64_t gNextSerial = 0;
uint64_t gLiveVersion = 0;
}  // namespace

uint64_t Collider::LiveVersion() { return gLiveVersion; }

Collider::~Collider() {
    ++gLiveVersion;
    Registry().Remove(_liveIndex);
}

const std::vector<Collider*>& Collider::Live() { return Registry().Items(); }

void Collider::OnEnable() {
    // Sync drops the body keyed by the old serial, so contacts start anew even if disable and
    // enable fall between two steps.
    _enableSerial = ++gNextSerial;
    ++gLiveVersion;
    Registry().Add(this, _liveIndex);
}

void Collider::OnDisable() {
    ++gLiveVersion;
    Registry().Remove(_liveIndex);
}

void Collider::SetTrigger(bool trigger) {
    if (_trigger == trigger) return;
    _trigger = trigger;
    Changed();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    Changed();
}

void Collider::SetCollisionMask(uint32_t mask) {
    _mask = mask;
    Changed();
}

void Collider::SetIgnoreGroup(uint32_t group) {
    if (_ignoreGroup == group) return;
    _ignoreGroup = group;
    Changed();
}

uint32_t Collider::NewIgnoreGroup() {
    static uint32_t last = 0;
    if (++last == 0) ++last;  // 0 stays "none" when the count wraps
    return last;
}

Rigidbody* Collider::AttachedRigidbody() const {
    auto* body = Owner().GetComponent<Rigidbody>();
    // A disabled Rigidbody counts as none, so Build makes the collider static.
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

void Collider::WorldBounds(Vec3& min, Vec3& max) const {
    Vec3 half{0};
    switch (_shape) {
    case ColliderShape::Box: half = static_cast<const BoxCollider*>(this)->Size() * 0.5f; break;
    case ColliderShape::Sphere: half = Vec3(static_cast<const SphereCollider*>(this)->Radius()); break;
    case ColliderShape::Capsule: {
        auto* c = static_cast<const CapsuleCollider*>(this);
        half = {c->Radius(), std::max(c->Height() * 0.5f, c->Radius()), c->Radius()};
        break;
    }
    }
    const Mat4& m = Owner().LocalToWorld();
    Vec3 centre = Vec3(m * Vec4(_center, 1));
    // Extent of a rotated, scaled box: sum of the absolute axis columns.
    Vec3 extent{0};
    // Absolute values keep turned axes from cancelling: half extents (1, 2, 0) turned 45 degrees
    // about z reach 0.71 + 1.41 = 2.12 along x.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(m[axis])) * half[axis];
    min = centre - extent;
    max = centre + extent;
}

}  // namespace qv
