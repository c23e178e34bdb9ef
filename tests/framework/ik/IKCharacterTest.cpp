/*
 * Builds a small humanoid from plain scene objects, or a two-joint skinned model, and checks how
 * the inverse kinematics pose it. The Humanoid creates its bones, registers them in the skeleton
 * and lets the rig build its chains; the tests then move pivots or chain targets and read bone
 * positions straight back, with no tick between. Chain targets are given in the space of the
 * chain's root, so they are converted before being compared with world positions. The skinned test
 * goes the other way, from joint objects to matrices.
 */
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/ik/IKCharacter.h"
#include "framework/ik/IKPivotConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Zelmo;
using B = IKSkeleton::Bone;

namespace {

/// A small humanoid: hips a metre up, arms out along x, legs slightly bent forward at the knee.
struct Humanoid {
    qv::World world;
    // Owned by the world above, which therefore has to be declared first.
    qv::GameObject& root = world.CreateObject("Character");
    IKSkeleton skeleton;
    IKCharacter* rig = nullptr;

    // Creates one bone under its parent, with a position relative to that parent, and records it
    // in the skeleton. The parent must exist already, so the constructor works from the pelvis
    // outwards.
    qv::GameObject& Bone(B bone, qv::GameObject& parent, qv::Vec3 local) {
        auto& o = parent.CreateChild(IKSkeleton::BoneName(bone));
        o.SetLocalPosition(local);
        skeleton.SetBone(bone, &o);
        return o;
    }

    explicit Humanoid(bool complete = true) {
        auto& pelvis = Bone(B::Pelvis, root, {0, 1, 0});
        auto& stomach = Bone(B::Stomach, pelvis, {0, 0.1f, 0});
        auto& chest = Bone(B::Chest, stomach, {0, 0.15f, 0});
        auto& neck = Bone(B::Neck, chest, {0, 0.15f, 0});
        auto& head = Bone(B::Head, neck, {0, 0.1f, 0});
        Bone(B::HeadEnd, head, {0, 0.15f, 0});
        // One pass builds both sides: x offsets are multiplied by the side, -1 for left and 1 for
        // right, while heights and depths are shared.
        for (float side : {-1.0f, 1.0f}) {
            bool left = side < 0;
            auto& clavicle = Bone(left ? B::ClavicleLeft : B::ClavicleRight, chest, {0.05f * side, 0.1f, 0});
            auto& arm = Bone(left ? B::ArmLeft : B::ArmRight, clavicle, {0.1f * side, 0, 0});
            // The elbow sits 2 cm back and the hand returns to the shoulder's depth, so the arm is
            // slightly bent at rest, as the knee is further down.
            auto& forearm = Bone(left ? B::ForearmLeft : B::ForearmRight, arm, {0.25f * side, 0, -0.02f});
            Bone(left ? B::HandLeft : B::HandRight, forearm, {0.25f * side, 0, 0.02f});
            auto& thigh = Bone(left ? B::ThighLeft : B::ThighRight, pelvis, {0.1f * side, -0.05f, 0});
            auto& calf = Bone(left ? B::CalfLeft : B::CalfRight, thigh, {0, -0.4f, 0.03f});
            auto& foot = Bone(left ? B::FootLeft : B::FootRight, calf, {0, -0.4f, -0.03f});
            Bone(left ? B::ToeLeft : B::ToeRight, foot, {0, -0.05f, 0.1f});
        }
        // Only the skeleton's entry is removed. The neck object and the head below it stay in the
        // scene.
        if (!complete) skeleton.SetBone(B::Neck, nullptr);
        rig = &root.AddComponent<IKCharacter>();
        rig->SetSkeleton(skeleton);
        // Has to come after SetSkeleton, because the bones are checked and the chains built from
        // that skeleton.
        rig->Initialize();
    }
};

// Compares by distance, so the tolerance bounds the whole offset and not each axis; a failure
// prints both points and the label.
void ExpectNear(qv::Vec3 a, qv::Vec3 b, float tolerance, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0, tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                                  << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(IKCharacter, AMissingRequiredBoneBuildsNothing) {
    std::vector<std::string> errors;
    // Must be in place before the Humanoid is made, since the error is logged while its
    // constructor initializes the rig.
    int sink = qv::Log::AddSink([&](qv::LogLevel level, std::string_view m) {
        if (level == qv::LogLevel::Error) errors.emplace_back(m);
    });
    Humanoid h(false);
    qv::Log::RemoveSink(sink);
    EXPECT_EQ(errors, std::vector<std::string>{"Skeleton should contains all bones!"});
    EXPECT_FALSE(h.rig->IsValid());
    // The same build with all bones shows that the missing neck alone caused the refusal.
    Humanoid ok;
    EXPECT_TRUE(ok.rig->IsValid());
    EXPECT_EQ(ok.rig->ArmLeftChain().Bones().size(), 3u);
    EXPECT_EQ(ok.rig->SpineChain().Bones().size(), 3u);  // stomach, chest, neck
}

TEST(IKChain, TwoBoneChainHasNoPoleStep) {
    Humanoid h;
    // The forearm is both the root, whose space the target uses, and the first bone of the chain.
    // With a single segment there is no joint between the ends, so the middle bone is the forearm
    // too.
    IKChain chain(h.rig, h.skeleton.ForearmLeft(), h.skeleton.ForearmLeft(), h.skeleton.HandLeft(), false);
    EXPECT_EQ(chain.ChainLength(), 1);
    EXPECT_EQ(chain.MiddleBone(), h.skeleton.ForearmLeft());
    qv::GameObject& forearm = *h.skeleton.ForearmLeft();
    // Solving turns the forearm and with it the space of the target. The world point must be taken
    // beforehand, or the check would follow the turned bone.
    qv::Vec3 goal = forearm.TransformPoint({0, 1, 0});  // chosen before the solve turns the root itself
    chain.SetTargetPosition({0, 1, 0});                 // out of reach: points the forearm at it
    qv::Vec3 dir = glm::normalize(h.skeleton.HandLeft()->Position() - forearm.Position());
    qv::Vec3 want = glm::normalize(goal - forearm.Position());
    EXPECT_NEAR(glm::dot(dir, want), 1, 1e-3f);
}

TEST(IKChain, ReachesATargetAndLaysStraightTowardsOneOutOfReach) {
    Humanoid h;
    IKChain& arm = h.rig->ArmLeftChain();
    qv::GameObject& root = *arm.RootTransform();
    // The offset from the shoulder is about 0.37 long and the arm about 0.5, so the hand can get
    // there.
    qv::Vec3 reachable = root.InverseTransformPoint(h.skeleton.ArmLeft()->Position() + qv::Vec3(-0.3f, -0.2f, 0.1f));
    h.rig->SetPivotPosition(IKPivot::HandLeft, reachable);
    ExpectNear(h.skeleton.HandLeft()->Position(), root.TransformPoint(reachable), 0.002f, "hand on target");
    ExpectNear(arm.TargetPosition, root.InverseTransformPoint(h.skeleton.HandLeft()->Position()), 1e-4f, "target reads the hand");

    qv::Vec3 far = reachable * 10.0f;
    arm.SetTargetPosition(far);
    qv::Vec3 shoulder = h.skeleton.ArmLeft()->Position();
    qv::Vec3 hand = h.skeleton.HandLeft()->Position();
    // Out of reach, the arm lies fully stretched, so the distance from shoulder to hand equals the
    // whole chain length.
    EXPECT_NEAR(glm::length(hand - shoulder), arm.CompleteLength(), 1e-3f);
    qv::Vec3 toFar = glm::normalize(root.TransformPoint(far) - shoulder);
    EXPECT_NEAR(glm::dot(glm::normalize(hand - shoulder), toFar), 1, 1e-4f);
    // After a solve the stored target is where the hand ended up, not the point asked for.
    EXPECT_LT(glm::length(arm.TargetPosition), glm::length(far));  // short of the requested point
}

TEST(IKChain, SnapBackChoosesWhereASolveStarts) {
    Humanoid h;
    IKChain& leg = h.rig->LegLeftChain();
    qv::Quat rest = h.skeleton.ThighLeft()->LocalRotation();
    // Raising the foot by 0.25 brings it closer to the hip, so the knee has to bend.
    leg.SetTargetPosition(leg.TargetPosition + qv::Vec3(0.1f, 0.25f, 0.15f));
    qv::Quat bent = h.skeleton.ThighLeft()->LocalRotation();
    // A quaternion and its negative are the same rotation, so only the absolute dot product tells
    // how far two poses differ.
    EXPECT_LT(std::fabs(glm::dot(bent, rest)), 0.99f);
    // The knee bends towards its pole, forward of the leg.
    EXPECT_GT(h.skeleton.CalfLeft()->Position().z, h.skeleton.ThighLeft()->Position().z);
    // No iterations: strength 0 starts from (and keeps) the current pose, strength 1 from the rest pose.
    h.rig->SetSolver(0, 0.001f, 0);
    leg.ResolveIK(IKChain::ResolveMode::Default);
    EXPECT_NEAR(std::fabs(glm::dot(h.skeleton.ThighLeft()->LocalRotation(), bent)), 1, 1e-4f);
    h.rig->SetSolver(0, 0.001f, 1);
    leg.ResolveIK(IKChain::ResolveMode::Default);
    EXPECT_NEAR(std::fabs(glm::dot(h.skeleton.ThighLeft()->LocalRotation(), rest)), 1, 1e-3f);
}

TEST(IKCharacter, MovingThePelvisKeepsTheFeetPlanted) {
    Humanoid h;
    qv::Vec3 footL = h.skeleton.FootLeft()->Position(), footR = h.skeleton.FootRight()->Position();
    qv::Quat footRotation = h.skeleton.FootLeft()->Rotation();
    // Lowers the pelvis by 0.15 and shifts it slightly. Both feet remain within reach of the legs,
    // which is what allows them to stay put.
    h.rig->SetPivotPosition(IKPivot::Pelvis, {0.05f, 0.85f, 0.05f});
    EXPECT_EQ(h.skeleton.Pelvis()->LocalPosition(), qv::Vec3(0.05f, 0.85f, 0.05f));
    ExpectNear(h.skeleton.FootLeft()->Position(), footL, 0.003f, "left foot");
    ExpectNear(h.skeleton.FootRight()->Position(), footR, 0.003f, "right foot");
    EXPECT_NEAR(std::fabs(glm::dot(h.skeleton.FootLeft()->Rotation(), footRotation)), 1, 1e-5f);
    // The zero pose puts everything back.
    h.rig->ApplyZeroPose();
    EXPECT_EQ(h.skeleton.Pelvis()->LocalPosition(), qv::Vec3(0, 1, 0));
}

TEST(IKCharacter, RotationsResetOnlyTheChainTheyAffect) {
    Humanoid h;
    IKChain& leg = h.rig->LegLeftChain();
    IKChain& arm = h.rig->ArmLeftChain();
    // An impossible marker value: if it is still there afterwards, the target was not touched.
    leg.TargetPosition = {9, 9, 9};  // stale, as a tool may leave it
    arm.TargetPosition = {9, 9, 9};
    h.rig->SetPivotLocalRotation(IKPivot::CalfLeft, qv::EulerToQuat({20, 0, 0}));
    // Turning the calf moves the foot, so the leg's target must be read again from where the foot
    // now is.
    ExpectNear(leg.TargetPosition, leg.RootTransform()->InverseTransformPoint(h.skeleton.FootLeft()->Position()), 1e-4f,
               "leg target reset");
    h.rig->SetPivotLocalRotation(IKPivot::HandLeft, qv::EulerToQuat({0, 30, 0}));
    // Turning the hand moves no joint of the arm chain, so the arm's marker survives and the
    // affected chain below is null.
    EXPECT_EQ(arm.TargetPosition, qv::Vec3(9, 9, 9));
    EXPECT_EQ(h.rig->GetRotatorAffectedChain(IKPivot::HandLeft), nullptr);
    // Unknown pivots are ignored or neutral.
    h.rig->SetPivotPosition(IKPivot::Head, {1, 1, 1});
    EXPECT_EQ(h.rig->GetPivotPosition(IKPivot::Head), qv::Vec3(0));
    EXPECT_EQ(h.rig->GetPivotTransformPosition(IKPivot::Unknown), qv::Vec3(0));
}

TEST(IKCharacter, SelectionMirroringAndAffectedBones) {
    Humanoid h;
    EXPECT_EQ(IKPivotConstants::GetMirroredPivot(IKPivot::ArmPoleLeft), IKPivot::Unknown);
    EXPECT_EQ(IKPivotConstants::GetMirroredPivot(IKPivot::ToeLeft), IKPivot::ToeRight);
    EXPECT_EQ(IKPivotConstants::GetMirroredPivot(IKPivot::HandRight), IKPivot::HandLeft);
    EXPECT_EQ(IKPivotConstants::GetPivotChildren(IKPivot::Stomach)->size(), 22u);
    EXPECT_EQ(IKPivotConstants::GetLimbChildren(IKPivot::LegPoleRight)->front(), IKPivot::ThighRight);

    // There is no centre to average, and infinity marks that. Callers have to check for it before
    // placing anything there.
    EXPECT_TRUE(std::isinf(h.rig->GetPivotsCenter().x));  // empty selection
    h.rig->SelectWithChildren(IKPivot::Pelvis);
    // The children are selected without the pelvis itself, which the next line confirms.
    EXPECT_EQ(h.rig->SelectedPivots().size(), 8u);
    EXPECT_EQ(std::count(h.rig->SelectedPivots().begin(), h.rig->SelectedPivots().end(), IKPivot::Pelvis), 0);
    h.rig->SelectWithChildren(IKPivot::HeadPole);  // no children list: nothing
    EXPECT_EQ(h.rig->SelectedPivots().size(), 8u);
    qv::Vec3 center = h.rig->GetPivotsCenter();
    // Left and right pivots cancel out in x, and the centre lies below the pelvis height of 1.
    EXPECT_NEAR(center.x, 0, 1e-4f);
    EXPECT_LT(center.y, 1);

    auto moved = h.rig->GetAffectedBones(IKPivot::Pelvis, IKTransformMode::Moving);
    EXPECT_EQ(moved.size(), 7u);  // the pelvis and both legs (the arms have no constraint)
    EXPECT_EQ(moved.front(), h.skeleton.Pelvis());
    // The clavicle has no rotation effect listed, so the result is an empty list.
    EXPECT_TRUE(h.rig->GetAffectedBones(IKPivot::ClavicleLeft, IKTransformMode::Rotation).empty());
    EXPECT_EQ(h.rig->GetAffectedBones(IKPivot::HandLeft, IKTransformMode::Moving).size(), 3u);
}

}  // namespace

#include "framework/ik/IKSkinBones.h"

namespace {

TEST(IKSkinBones, PosesASkinnedSkeleton) {
    auto data = std::make_shared<qv::SkeletonData>();
    // The second field is the parent's index, -1 for none. Positions are relative to the parent,
    // so the spine stands at 1 + 0.5 = 1.5 in the model.
    data->joints.push_back({"Hips", -1, {0, 1, 0}});
    data->joints.push_back({"Spine", 0, {0, 0.5f, 0}});
    for (auto& j : data->joints) j.inverseBind = qv::Mat4(1);
    // An inverse bind matrix undoes the joint's rest placement in model space, so the spine's uses
    // the summed height 1.5 and not its local 0.5.
    data->joints[0].inverseBind = glm::inverse(qv::ComposeTrs({0, 1, 0}, qv::IdentityQuat(), qv::Vec3(1)));
    data->joints[1].inverseBind = glm::inverse(qv::ComposeTrs({0, 1.5f, 0}, qv::IdentityQuat(), qv::Vec3(1)));
    qv::World world;
    auto& model = world.CreateObject("Model");
    model.SetPosition({5, 0, 0});
    auto& pose = model.AddComponent<qv::SkinPose>(data);
    auto& bones = model.AddComponent<IKSkinBones>(data);
    // Creates the joint objects, so it must run before Joint or WritePose is used.
    bones.Build();
    ASSERT_NE(bones.Joint("Spine"), nullptr);
    EXPECT_EQ(bones.Joint("Spine")->Position(), qv::Vec3(5, 1.5f, 0));
    bones.WritePose(pose);
    // At rest every skin matrix is identity, wherever the model stands.
    for (const auto& m : pose.matrices)
        for (int c = 0; c < 4; ++c) ExpectNear(qv::Vec3(m[c]), qv::Vec3(qv::Mat4(1)[c]), 1e-5f, "rest");
    bones.Joint("Hips")->SetLocalRotation(qv::EulerToQuat({0, 0, 90}));
    bones.WritePose(pose);
    // Turning 90 degrees about z takes up to -x. The spine's 0.5 above the hips at height 1
    // becomes 0.5 to the side, giving (-0.5, 1, 0). The model's x of 5 does not appear, as the
    // matrices stay in model space.
    qv::Vec3 spineTip = qv::Vec3(pose.matrices[1] * qv::Vec4(0, 1.5f, 0, 1));
    ExpectNear(spineTip, qv::Vec3(-0.5f, 1, 0), 1e-5f, "the spine turns with the hips");
    // No joint is called Pelvis, and an unknown joint name throws. The next line maps the same
    // bone to the existing Hips.
    EXPECT_THROW(bones.MakeSkeleton({{IKSkeleton::Bone::Pelvis, "Pelvis"}}), std::invalid_argument);
    EXPECT_EQ(bones.MakeSkeleton({{IKSkeleton::Bone::Pelvis, "Hips"}}).Pelvis(), bones.Joint("Hips"));
}

}  // namespace
