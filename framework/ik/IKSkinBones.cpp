/*
 * Turns a skeleton's joint list into a tree of scene objects, and turns that tree back into
 * skinning matrices. Build must come first: the later methods find joints through the array it
 * fills, where an object's index equals its joint's index. Until then Joint finds nothing, and
 * WritePose only sizes the pose.
 */
#include "framework/ik/IKSkinBones.h"

#include <glm/gtx/matrix_decompose.hpp>

#include <stdexcept>

namespace Zelmo {

void IKSkinBones::Build() {
    // A filled array means the tree exists; building again would create a second set of children.
    if (!_joints.empty() || !_skeleton) return;
    const auto& joints = _skeleton->joints;
    _joints.reserve(joints.size());
    for (size_t i = 0; i < joints.size(); ++i) {
        const qv::Joint& joint = joints[i];
        // The parent's object is looked up by index just below, so it must already be made. Joint
        // 3 with parent 5, or with itself as parent, is refused.
        if (joint.parent >= static_cast<int>(i))
            throw std::invalid_argument("IKSkinBones: joint " + joint.name + " comes before its parent");
        qv::GameObject* parent = joint.parent < 0 ? &Owner() : _joints[static_cast<size_t>(joint.parent)].Get();
        // The separate object keeps the offset out of the joint's own local transform, which then
        // holds exactly the rest values. Skew and perspective from the decomposition are dropped.
        if (joint.parentOffset != qv::Mat4(1)) {
            qv::Vec3 scale, translation, skew;
            qv::Vec4 perspective;
            qv::Quat rotation;
            glm::decompose(joint.parentOffset, scale, rotation, translation, skew, perspective);
            qv::GameObject& offset = parent->CreateChild(joint.name + " offset");
            offset.SetLocalPosition(translation);
            offset.SetLocalRotation(rotation);
            offset.SetLocalScale(scale);
            parent = &offset;
        }
        qv::GameObject& object = parent->CreateChild(joint.name);
        object.SetLocalPosition(joint.restPosition);
        object.SetLocalRotation(joint.restRotation);
        object.SetLocalScale(joint.restScale);
        _joints.emplace_back(&object);
    }
}

qv::GameObject* IKSkinBones::Joint(const std::string& name) const {
    if (!_skeleton) return nullptr;
    int index = _skeleton->Find(name);
    if (index < 0 || static_cast<size_t>(index) >= _joints.size()) return nullptr;
    return _joints[static_cast<size_t>(index)].Get();
}

IKSkeleton IKSkinBones::MakeSkeleton(const std::map<IKSkeleton::Bone, std::string>& jointNames) const {
    IKSkeleton skeleton;
    for (const auto& [bone, name] : jointNames) {
        qv::GameObject* object = Joint(name);
        if (!object)
            throw std::invalid_argument(std::string("IKSkinBones: no joint \"") + name + "\" for bone " +
                                        IKSkeleton::BoneName(bone));
        skeleton.SetBone(bone, object);
    }
    return skeleton;
}

void IKSkinBones::WritePose(qv::SkinPose& pose) const {
    if (!_skeleton) return;
    const auto& joints = _skeleton->joints;
    // Identity fills only newly added entries; those already present keep their matrices until
    // overwritten below.
    pose.matrices.resize(joints.size(), qv::Mat4(1));
    qv::Mat4 toModel = Owner().WorldToLocal();
    // Read from the right: bind pose to joint space, joint to world, world to this object's space.
    // The last step cancels the model's own placement, so moving the model leaves the pose
    // unchanged.
    for (size_t i = 0; i < joints.size() && i < _joints.size(); ++i)
        if (auto* object = _joints[i].Get()) pose.matrices[i] = toModel * object->LocalToWorld() * joints[i].inverseBind;
    pose.MarkChanged();
}

}  // namespace Zelmo
