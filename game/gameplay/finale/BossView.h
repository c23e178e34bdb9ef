#pragma once
// The boss at the end of a regular or gym level: it stands at the last arena as one kinematic body, is kicked
// and flies through the multiplier walls, and after the last wall it breaks falls as a ragdoll.
//
//     BossView& boss = BuildBossView(scene, nullptr, settings, models);   // see BossLayout.cpp
//     boss.SetPosition(arena.Position);
//     boss.SetRotation(180);                     // yaw in degrees
//     co_await boss.PlayToEnd("Attack", 0.05f);  // a clip of the model
//     boss.SetRagdollEnabled(true);
//     boss.SetVelocity({0, 6, 12});              // the first two ragdoll bones
//
// The object carries the tag "Boss", a kinematic Rigidbody and a capsule; the model is its child, with an
// Animator and a Ragdoll whose bodies are tagged "Ragdoll". Switching the ragdoll off hands the pose back to
// the animation, so every bone returns to its animated place with its bodies gone.
//
// Lifetime: the view is passive and owns no routine; BossController drives it. A view built without a model
// (tests) moves and switches modes but plays nothing.
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace qv {
class Animator;
class CapsuleCollider;
class MeshRenderer;
class Ragdoll;
class Rigidbody;
}  // namespace qv

namespace Game {

class BossView : public qv::Component {
public:
    struct Parts {
        qv::Animator* animator = nullptr;
        qv::Ragdoll* ragdoll = nullptr;
        qv::CapsuleCollider* collider = nullptr;
        /// Joints of the ragdoll's bones; the first two take the falling velocity. Needs at least two when a
        /// ragdoll is given.
        std::vector<std::string> ragdollJoints;
        /// The joint whose body the cameras follow while the boss falls.
        std::string chestJoint;
        std::vector<qv::MeshRenderer*> renderers;
        /// The object of the model, which the flight pose moves; null for none.
        qv::GameObject* model = nullptr;
    };
    /// Throws std::invalid_argument when a ragdoll comes with fewer than two joints or without its chest.
    void SetParts(Parts parts);

    qv::Animator* AnimationPlayer() const { return _parts.animator; }
    /// Plays a clip of the model, fading over `fade` seconds; nothing without a model.
    void Play(const std::string& clip, float fade);
    /// Plays a clip once and ends when it has ended or was replaced; one tick without a model.
    qv::Routine PlayToEnd(std::string clip, float fade);

    qv::Vec3 Position() const;
    void SetPosition(qv::Vec3 position);
    /// Adds `offset` to the position: one step of the flight.
    void MovePosition(qv::Vec3 offset);
    /// Yaw in degrees; pitch and roll are zero.
    void SetRotation(float degrees);

    bool IsRagdollEnabled() const { return _isRagdollEnabled; }
    /// On: animation and capsule off, the ragdoll's bodies built at the current pose and falling. Off: the
    /// bodies removed and the animated pose back, animation and capsule on.
    void SetRagdollEnabled(bool isEnabled);
    /// Metres per second of the first two ragdoll bodies; nothing while the ragdoll is off.
    void SetVelocity(qv::Vec3 velocity);
    /// The ragdoll's chest body while the boss is a ragdoll, else null: the cameras follow it in the fall.
    qv::Rigidbody* ChestBody() const;
    /// The chest's world position: the chest body while a ragdoll, else its animated joint (the root without a
    /// model).
    qv::Vec3 ChestPosition() const;
    /// Records every ragdoll bone's local position and rotation, in the model's frame and in the order of the
    /// ragdoll's joints, as the animation holds it now: the standing pose that switching the ragdoll off returns
    /// the bones to. BossController calls it once, when it is created. Without a model the caches stay empty.
    void CacheRagdollPositions();
    const std::vector<qv::Vec3>& RagdollPositions() const { return _ragdollPositions; }
    const std::vector<qv::Quat>& RagdollRotations() const { return _ragdollRotations; }
    /// Raises the model off its body by `metres` and leans it back by `degrees`: the kicked pose of the flight.
    /// The body and its collider stay where they are.
    void SetFlightPose(float metres, float degrees);
    float FlightLift() const { return _lift; }
    /// The renderers' materials (the gym and the default sets), as linear tints of the model's colours: one a
    /// renderer in order, the last serving the renderers beyond the list. An empty list leaves them as they are.
    void SetMaterials(std::vector<qv::Vec4> linearTints);
    const std::vector<qv::Vec4>& Materials() const { return _materials; }

private:
    qv::Rigidbody* Body(size_t bone) const;

    Parts _parts;
    bool _isRagdollEnabled = false;
    std::vector<qv::Vec4> _materials{qv::Vec4{1}};
    std::vector<qv::Vec3> _ragdollPositions;
    std::vector<qv::Quat> _ragdollRotations;
    float _lift = 0;
};

}  // namespace Game
