#pragma once
// Collision shapes on scene objects: boxes, spheres and capsules, solid or triggers.
//
//     auto& gate = world.CreateObject("Gate");
//     auto& box = gate.AddComponent<qv::BoxCollider>(qv::Vec3{2, 3, 0.5f});
//     box.SetTrigger(true);
//     box.triggerEntered.Add(&gate, [](qv::Collider& other) {
//         if (other.Owner().Tag() == "Egg") ...;
//     });
//
// A collider follows its object's pose (position, rotation and lossy scale) every physics step, so objects
// moved by their transform touch triggers like any other. Without a Rigidbody it never moves by itself.
// With a dynamic Rigidbody on the same object it is simulated and writes its pose back to the object.
//
// Events (see PhysicsSystem for the order):
// - a pair in which either collider is a trigger reports enter on the first step it overlaps, stay on every
//   step after while it overlaps, and exit on the first step it does not; triggers see triggers too.
// - two solid colliders report collision enter on the first step they touch, if either has a Rigidbody.
// Each collider's own signals and every ContactListener component on its object hear them. A collider that
// is disabled (or whose object is deactivated or destroyed) forgets its contacts without an exit, hears
// nothing more, and enters anew when enabled again while still overlapping.
#include "engine/math/Math.h"
#include "engine/physics/CallbackList.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

class Collider;
class Rigidbody;

/// What a solid contact reports.
struct Collision {
    Collider* other = nullptr;
    /// World point and normal (pointing from the other collider towards this one) of the deepest contact.
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    /// Metres per second of this collider's body relative to the other's, at the contact's first step.
    Vec3 relativeVelocity{0};
};

/// Implement on any component to hear the contacts of the colliders on its object.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnTriggerEnter(Collider& self, Collider& other) {}
    virtual void OnTriggerStay(Collider& self, Collider& other) {}
    virtual void OnTriggerExit(Collider& self, Collider& other) {}
    virtual void OnCollisionEnter(Collider& self, const Collision& collision) {}
};

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
public:
    ~Collider() override;

    ColliderShape Shape() const { return _shape; }
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    /// Offset of the shape's centre from the object's origin, in the object's local space (metres before scale).
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    /// Bit mask of the layers (GameObject::Layer(), 0 to 31) this collider meets; all by default.
    uint32_t CollisionMask() const { return _mask; }
    void SetCollisionMask(uint32_t mask);
    /// Colliders that share a non-zero group never meet: no push, no contact, no event. The bones of one
    /// ragdoll share one, for they overlap where they join and would otherwise fight their joints for good.
    /// 0, the default, meets everything the masks allow.
    uint32_t IgnoreGroup() const { return _ignoreGroup; }
    void SetIgnoreGroup(uint32_t group);
    /// A group no other caller has been given yet (never 0).
    static uint32_t NewIgnoreGroup();

    /// The Rigidbody on this collider's object, or null.
    Rigidbody* AttachedRigidbody() const;
    /// World-space bounds of the shape at the object's current pose.
    void WorldBounds(Vec3& min, Vec3& max) const;

    CallbackList<Collider&> triggerEntered, triggerStayed, triggerExited;
    CallbackList<const Collision&> collided;

    /// Every active and enabled collider of every world, in no fixed order (contacts are ordered by EnableSerial).
    static const std::vector<Collider*>& Live();
    /// Rises with every enable and disable of any collider: lets the physics skip rescanning an unchanged set.
    static uint64_t LiveVersion();
    /// Rises whenever the shape, its size, the trigger flag or the mask change.
    uint64_t ConfigVersion() const { return _configVersion; }
    /// A number given anew at each enable, rising over the process: contacts are ordered and keyed by it.
    uint64_t EnableSerial() const { return _enableSerial; }

protected:
    explicit Collider(ColliderShape shape) : _shape(shape) {}
    void OnEnable() override;
    void OnDisable() override;
    void Changed() { ++_configVersion; }

private:
    ColliderShape _shape;
    bool _trigger = false;
    Vec3 _center{0};
    uint32_t _mask = 0xFFFFFFFFu;
    uint32_t _ignoreGroup = 0;
    uint64_t _configVersion = 1;
    uint64_t _enableSerial = 0;
    int _liveIndex = -1;
};

class BoxCollider : public Collider {
public:
    /// Full size in metres along the object's local axes (not half extents). A zero size never touches.
    explicit BoxCollider(Vec3 size = Vec3{1}) : Collider(ColliderShape::Box), _size(size) {}
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) {
        _size = size;
        Changed();
    }

private:
    Vec3 _size;
};

class SphereCollider : public Collider {
public:
    /// Radius in metres; scaled by the largest axis of the object's scale.
    explicit SphereCollider(float radius = 0.5f) : Collider(ColliderShape::Sphere), _radius(radius) {}
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        Changed();
    }

private:
    float _radius;
};

/// A capsule along the object's local y axis.
class CapsuleCollider : public Collider {
public:
    /// Radius and full height (tip to tip, at least twice the radius) in metres.
    CapsuleCollider(float radius = 0.5f, float height = 2.0f) : Collider(ColliderShape::Capsule), _radius(radius), _height(height) {}
    float Radius() const { return _radius; }
    float Height() const { return _height; }
    void SetSize(float radius, float height) {
        _radius = radius;
        _height = height;
        Changed();
    }

private:
    float _radius, _height;
};

}  // namespace qv
