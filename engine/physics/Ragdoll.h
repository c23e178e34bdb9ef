#pragma once
// Turns an animated skeleton into falling bodies: the boss that the hero kicks through the walls.
//
//     auto& ragdoll = boss.AddComponent<qv::Ragdoll>(std::vector<qv::RagdollBone>{
//         {.joint = "Hips", .radius = 0.25f, .mass = 8, .child = "Spine"},
//         {.joint = "Spine", .radius = 0.22f, .mass = 6, .child = "Head"},
//         {.joint = "Head", .radius = 0.2f, .mass = 2},
//     });
//     ragdoll.Activate({0, 6, 14});              // from the pose it stands in, flying at 14 m/s
//     camera.follow = ragdoll.BoneObject("Hips"); // the model's own object stays where it was
//
// On Activate the object's Animator is disabled and each listed joint gets a body (a capsule from the
// joint to `child`, or a sphere) at its current world pose, tied to the nearest listed ancestor by a cone
// joint; the bones of one ragdoll pass through each other. Every LateUpdate the SkinPose is written from the bodies; joints not listed keep their last pose
// relative to their parent. Deactivate (or disabling the component) removes the bodies and gives the pose
// back to the Animator. Bodies are root objects of the same scene named "<object>/<joint>", freed with the
// ragdoll. A PhysicsSystem must run in the world.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct RagdollBone {
    std::string joint{};
    /// Metres. Bones much thinner than 0.05 m can tunnel through bricks at kicking speeds.
    float radius = 0.1f;
    /// Kilograms; keep neighbours within ~10x of each other or the joints stretch.
    float mass = 1;
    /// The joint the capsule reaches to; empty gives a sphere of `radius` at the joint.
    std::string child{};
    /// Limits of the joint to the parent bone, in degrees. Near 0 the joint locks and jitters.
    float swingDegrees = 45, twistDegrees = 25;
    /// Fraction of the bone's spin lost per second, 0 to 1. A body lying on the ground trembles at its joints'
    /// limits until its spin dies away: near 0 it never comes to rest (nor sleeps); near 1 its tumble looks slowed.
    float angularDrag = 0.85f;
};

class Ragdoll : public Component {
public:
    explicit Ragdoll(std::vector<RagdollBone> bones) : _bones(std::move(bones)) {}

    /// Builds the bodies at the current pose, moving at `velocity` (metres per second). Throws
    /// std::invalid_argument naming a bone whose joint the skeleton lacks. Does nothing when already active.
    void Activate(Vec3 velocity = Vec3{0});
    void Deactivate();
    bool IsActive() const { return !_objects.empty(); }
    /// The body object of a listed joint while active, else null.
    GameObject* BoneObject(std::string_view joint) const;

protected:
    void LateUpdate() override;
    void OnDisable() override { Deactivate(); }
    void OnDestroy() override { Deactivate(); }

private:
    std::vector<RagdollBone> _bones;
    std::vector<Handle<GameObject>> _objects;  // one a bone
    std::vector<int> _boneOfJoint;             // skeleton joint -> bone index, or -1
    std::vector<Mat4> _boneToJoint;            // joint world = bone object pose * this
    std::vector<Mat4> _relative;               // unlisted joints: parent's world to theirs
    std::vector<Mat4> _rootWorld;              // unlisted joints with no listed ancestor: model space
};

}  // namespace qv
