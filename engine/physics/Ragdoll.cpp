/*
 * Swaps an animated skeleton for jointed bodies and back. Activate reads the joints' world
 * matrices from the Animator, builds objects for the listed joints and records offsets that tie
 * each skeleton joint to a body, to its parent or to the owner. While active, LateUpdate turns the
 * body poses back into skin matrices through those offsets. A non-empty _objects is what marks the
 * ragdoll active, so the offsets mean nothing once Deactivate has cleared it.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkinPose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>
#include <glm/gtx/quaternion.hpp>

#include <stdexcept>

namespace qv {

namespace {
// Leaves out the object's scale, so the matrix holds only the position and rotation a body has.
Mat4 RigidPose(const GameObject& o) { return ComposeTrs(o.Position(), o.Rotation(), Vec3{1}); }
}  // namespace

void Ragdoll::Activate(Vec3 velocity) {
    if (IsActive()) return;
    GameObject& self = Owner();
    auto* animator = self.GetComponent<Animator>();
    if (!animator || !animator->Skeleton()) throw std::invalid_argument(fmt::format("ragdoll on '{}' needs an Animator with a skeleton", self.Name()));
    const SkeletonData& skeleton = *animator->Skeleton();
    const size_t count = skeleton.joints.size();
    std::vector<Mat4> world(count);
    for (size_t j = 0; j < count; ++j) world[j] = animator->JointWorldMatrix(static_cast<int>(j));

    _boneOfJoint.assign(count, -1);
    std::vector<int> jointOfBone;
    for (size_t b = 0; b < _bones.size(); ++b) {
        int j = skeleton.Find(_bones[b].joint);
        if (j < 0) throw std::invalid_argument(fmt::format("ragdoll on '{}': the skeleton has no joint '{}'", self.Name(), _bones[b].joint));
        if (!_bones[b].child.empty() && skeleton.Find(_bones[b].child) < 0)
            throw std::invalid_argument(fmt::format("ragdoll on '{}': the skeleton has no joint '{}'", self.Name(), _bones[b].child));
        _boneOfJoint[static_cast<size_t>(j)] = static_cast<int>(b);
        jointOfBone.push_back(j);
    }
    // Each bone's joint names have been checked by now, so a throw above leaves the Animator as it
    // was and the ragdoll inactive.
    animator->SetEnabled(false);

    // The bones overlap where they join and fold onto each other as the body falls: touching, they would
    // push against their joints and never come to rest.
    const uint32_t bones = Collider::NewIgnoreGroup();
    _boneToJoint.assign(_bones.size(), Mat4(1));
    std::vector<Rigidbody*> bodies(_bones.size(), nullptr);
    // Joints are listed parents first, so a bone's parent body exists before it: walk bones in joint order.
    for (size_t j = 0; j < count; ++j) {
        int b = _boneOfJoint[j];
        if (b < 0) continue;
        const RagdollBone& bone = _bones[static_cast<size_t>(b)];
        Vec3 from = Vec3(world[j][3]);
        Vec3 axis{0, 1, 0};
        float length = 0;
        if (!bone.child.empty()) {
            Vec3 to = Vec3(world[static_cast<size_t>(skeleton.Find(bone.child))][3]);
            length = glm::length(to - from);
            // A child at almost the same place gives no usable direction: the axis stays up and
            // the bone becomes a sphere.
            if (length > 1e-4f) axis = (to - from) / length;
        }
        // The body's local y runs along the bone, so the capsule lies on it.
        GameObject& object = self.GetScene().CreateObject(self.Name() + "/" + bone.joint);
        // The middle of the bone: for a joint at height 1 with its child 0.4 m above, the object
        // sits at 1.2.
        object.SetPosition(from + axis * (length * 0.5f));
        object.SetRotation(glm::rotation(kUp, axis));
        object.SetLayer(self.Layer());
        Collider& collider = length > 1e-4f ? static_cast<Collider&>(object.AddComponent<CapsuleCollider>(bone.radius, length + 2 * bone.radius))
                                            : object.AddComponent<SphereCollider>(bone.radius);
        collider.SetIgnoreGroup(bones);
        auto& body = object.AddComponent<Rigidbody>();
        body.SetMass(bone.mass);
        body.SetVelocity(velocity);
        body.SetDrag(0, bone.angularDrag);
        bodies[static_cast<size_t>(b)] = &body;
        // Holds what the body's pose lacks: the half-bone shift, the joint's own rotation and any
        // scale. Multiplied back in LateUpdate, it gives world[j] again while the body has not
        // moved.
        _boneToJoint[static_cast<size_t>(b)] = glm::inverse(RigidPose(object)) * world[j];
        // Unlisted ancestors are skipped: with Hips and Head listed but not the Spine between
        // them, Head is tied to Hips. With no listed ancestor the loop ends below 0 and the body
        // gets no joint.
        int parent = skeleton.joints[j].parent;
        while (parent >= 0 && _boneOfJoint[static_cast<size_t>(parent)] < 0) parent = skeleton.joints[static_cast<size_t>(parent)].parent;
        if (parent >= 0) {
            auto& joint = object.AddComponent<PhysicsJoint>(JointKind::Cone, bodies[static_cast<size_t>(_boneOfJoint[static_cast<size_t>(parent)])]);
            joint.anchor = {0, -length * 0.5f, 0};  // at the joint, the bone's start
            joint.axis = kUp;
            joint.swingDegrees = bone.swingDegrees;
            joint.twistDegrees = bone.twistDegrees;
        }
        _objects.resize(_bones.size());
        _objects[static_cast<size_t>(b)] = &object;
    }
    _relative.assign(count, Mat4(1));
    _rootWorld.assign(count, Mat4(1));
    for (size_t j = 0; j < count; ++j) {
        if (_boneOfJoint[j] >= 0) continue;
        int parent = skeleton.joints[j].parent;
        if (parent >= 0) _relative[j] = glm::inverse(world[static_cast<size_t>(parent)]) * world[j];
        else _rootWorld[j] = animator->JointModelMatrix(static_cast<int>(j));
    }
}

void Ragdoll::Deactivate() {
    if (!IsActive()) return;
    // An object may have been destroyed elsewhere already; its handle then gives null.
    for (auto& h : _objects)
        if (GameObject* o = h.Get()) o->Destroy();
    // Makes IsActive false, so a destroy that follows a disable finds nothing left to do.
    _objects.clear();
    if (auto* animator = Owner().GetComponent<Animator>()) animator->SetEnabled(true);
}

GameObject* Ragdoll::BoneObject(std::string_view joint) const {
    for (size_t b = 0; b < _bones.size() && b < _objects.size(); ++b)
        if (_bones[b].joint == joint) return _objects[b].Get();
    return nullptr;
}

void Ragdoll::LateUpdate() {
    if (!IsActive()) return;
    auto* pose = Owner().GetComponent<SkinPose>();
    // The stored tables are indexed by the joints seen in Activate; a skeleton with more joints
    // would run past them.
    if (!pose || !pose->skeleton || pose->skeleton->joints.size() != _boneOfJoint.size()) return;
    const SkeletonData& skeleton = *pose->skeleton;
    const Mat4& ownerWorld = Owner().LocalToWorld();
    const Mat4 toModel = glm::inverse(ownerWorld);
    std::vector<Mat4> world(skeleton.joints.size());
    for (size_t j = 0; j < skeleton.joints.size(); ++j) {
        int b = _boneOfJoint[j];
        int parent = skeleton.joints[j].parent;
        if (b >= 0) {
            GameObject* o = _objects[static_cast<size_t>(b)].Get();
            world[j] = o ? RigidPose(*o) * _boneToJoint[static_cast<size_t>(b)] : ownerWorld * _rootWorld[j];
        } else if (parent >= 0) {
            world[j] = world[static_cast<size_t>(parent)] * _relative[j];
        } else {
            world[j] = ownerWorld * _rootWorld[j];
        }
    }
    pose->matrices.resize(world.size());
    // inverseBind takes a vertex to joint space, world places it in the scene, and toModel brings
    // it back relative to the owner, which stays behind as the bodies fall.
    for (size_t j = 0; j < world.size(); ++j) pose->matrices[j] = toModel * world[j] * skeleton.joints[j].inverseBind;
    pose->MarkChanged();
}

}  // namespace qv
