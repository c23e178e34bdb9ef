#pragma once
// The physics world of one World: steps bodies, then reports contacts in a fixed order.
//
//     qv::World world;
//     qv::PhysicsSystem physics(world);          // joins the world's tick; leaves it when destroyed
//     ...
//     if (auto hit = physics.Raycast(origin, qv::kForward, 20)) hit->collider->Owner().Name();
//
// Lifetime: construct after the world and destroy before it. One system a world.
//
// Each fixed step (World tick, phase 2):
//   1. colliders and bodies enabled since the last step are added, disabled ones removed; every collider
//      that is not simulated takes its object's pose, and a dynamic body whose object was moved is teleported;
//   2. the simulation advances one fixed step; dynamic bodies write their poses to their objects;
//   3. contacts are found and reported: every pair in the order of its colliders' enable serials (lower pair
//      first, then higher), which does not depend on addresses. Each pair reports one event: enter, stay or
//      exit (triggers), or collision enter (solids, where at least one is a dynamic body: kinematic and static
//      solids do not touch each other). The collider with the lower serial hears it first.
// Bodies at rest sleep: a dynamic one after about two seconds still, a kinematic one once its object has stood
// still through a step, so that what rests on it may sleep too. Moving a kinematic body, teleporting a dynamic
// one or giving it a velocity, force or impulse wakes it and what it touches.
// A callback may disable, destroy or create colliders: a collider disabled during delivery hears nothing
// more in that step; one created or enabled reports from the next step. An exception thrown by a callback
// ends that callback only; it is logged.
#include "engine/math/Math.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace qv {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  // metres from the ray's origin
};

class PhysicsSystem : public WorldSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The system of `world`, or null.
    static PhysicsSystem* Of(const World& world);

    int Order() const override { return -100; }
    void FixedStep(float seconds) override;

    /// Metres per second squared; (0, -9.81, 0) unless set.
    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);

    /// The nearest collider the ray meets within `maxDistance` metres, at the colliders' current poses.
    /// Triggers are skipped unless asked for; `layerMask` selects objects by GameObject::Layer().
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, bool hitTriggers = false,
                                      uint32_t layerMask = 0xFFFFFFFFu);

    /// Pairs currently overlapping or touching (for diagnostics and tests).
    size_t ContactCount() const;
    /// Seconds simulated so far.
    double SimulatedSeconds() const { return _simulated; }

private:
    struct Impl;
    World& _world;
    std::unique_ptr<Impl> _impl;
    Vec3 _gravity{0, -9.81f, 0};
    double _simulated = 0;
};

}  // namespace qv
