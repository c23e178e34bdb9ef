#pragma once
// A body that the physics world moves: dynamic (gravity, impulses, joints, collisions) or kinematic (moved
// only by its object's transform, pushing dynamic bodies aside).
//
//     auto& brick = wall.CreateChild("Brick");
//     brick.AddComponent<qv::BoxCollider>(qv::Vec3{1, 0.5f, 0.5f});
//     auto& body = brick.AddComponent<qv::Rigidbody>();
//     body.SetMass(2);
//     body.AddImpulse({0, 0, 30});      // velocity is 15 m/s at once
//
// The body uses the first Collider on its own object. A dynamic body writes its pose to the object after
// every physics step; writing the object's pose yourself teleports the body. A kinematic body's velocity is
// its motion over the last step, and dynamic bodies it pushes take it up: move it in steps, not jumps (a jump
// of 5 m in one step shoves what it lands in at 250 m/s). Velocity and impulses are
// readable at once: Velocity() after AddImpulse already includes it. Only the boss's ragdoll and the wall
// bricks are dynamic in the game; everything else is kinematic or has no Rigidbody.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace qv {

class Collider;

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    /// Kilograms; kept at least 0.001. A ratio above ~100 between jointed bodies makes joints stretch.
    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool on);
    /// Fraction of linear (angular) velocity lost per second, 0 to 1. Near 1 the body seems to move in syrup.
    float Drag() const { return _drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetDrag(float linear, float angular);

    /// Metres per second. A kinematic body's is measured by each physics step.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second about the world axes.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// Newton seconds through the centre of mass: changes the velocity by impulse / mass at once.
    void AddImpulse(Vec3 impulse);
    /// Newton seconds at a world point: also spins the body (the spin applies at the next step).
    void AddImpulseAtPoint(Vec3 impulse, Vec3 worldPoint);
    /// Newtons, applied over the next physics step only.
    void AddForce(Vec3 force);
    /// Newton metre seconds about the world axes, applied at the next step.
    void AddTorqueImpulse(Vec3 torqueImpulse);
    /// Stops all motion at once.
    void Stop();
    /// Whether the last physics step left the body asleep: at rest, neither moved nor simulated until it is
    /// touched by something awake, teleported or given a velocity, force or impulse. A body sleeps after about
    /// two seconds at rest; a kinematic one as soon as it has stood still for a whole step.
    bool IsSleeping() const { return _sleeping; }

    /// Every active and enabled body of every world, in no fixed order.
    static const std::vector<Rigidbody*>& Live();
    uint64_t ConfigVersion() const { return _configVersion; }
    /// Rises with every enable, disable or setting change of any body.
    static uint64_t LiveVersion();

private:
    friend class PhysicsSystem;
    void OnEnable() override;
    void OnDisable() override;

    bool _kinematic = false;
    float _mass = 1;
    bool _useGravity = true;
    float _drag = 0, _angularDrag = 0.05f;
    Vec3 _velocity{0}, _angularVelocity{0};
    // Written since the last step; pushed into the simulation before the next one.
    bool _velocityDirty = false;
    bool _sleeping = false;
    Vec3 _pendingForce{0}, _pendingTorqueImpulse{0};
    uint64_t _configVersion = 1;
    int _liveIndex = -1;
};

}  // namespace qv
