#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkinPose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// A standing chain: Hips at 1 m, Spine 0.5 m above, Head 0.5 m above that, and an unlisted Hat on the head.
SkeletonPtr Chain() {
    auto s = std::make_shared<SkeletonData>();
    const char* names[] = {"Hips", "Spine", "Head", "Hat"};
    for (int i = 0; i < 4; ++i) {
        Joint j;
        j.name = names[i];
        j.parent = i - 1;
        j.restPosition = i == 0 ? Vec3{0, 1, 0} : Vec3{0, 0.5f, 0};
        s->joints.push_back(j);
    }
    // Inverse binds of the rest pose, so the skin reads identity at rest.
    for (int i = 0; i < 4; ++i) s->joints[static_cast<size_t>(i)].inverseBind = glm::translate(Mat4(1), Vec3{0, -(1 + 0.5f * std::min(i, 3)), 0});
    return s;
}

}  // namespace

TEST(Ragdoll, FallsFromItsPoseHeldTogetherAndDrivesTheSkin) {
    World world;
    PhysicsSystem physics(world);
    AnimationSystem animation(world);
    world.GetClock().SetFixedDelta(1.0f / 60.0f);
    auto& ground = world.CreateObject("Ground");
    ground.SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>(Vec3{20, 1, 20});

    auto& boss = world.CreateObject("Boss");
    auto skeleton = Chain();
    auto& pose = boss.AddComponent<SkinPose>(skeleton);
    auto& animator = boss.AddComponent<Animator>(skeleton, std::vector<ClipPtr>{});
    auto& ragdoll = boss.AddComponent<Ragdoll>(std::vector<RagdollBone>{
        {.joint = "Hips", .radius = 0.15f, .mass = 4, .child = "Spine"},
        {.joint = "Spine", .radius = 0.12f, .mass = 3, .child = "Head"},
        {.joint = "Head", .radius = 0.15f, .mass = 1},
    });
    world.Tick();
    EXPECT_THROW(boss.AddComponent<Ragdoll>(std::vector<RagdollBone>{{.joint = "Tail"}}).Activate(), std::invalid_argument);

    ragdoll.Activate({0, 0, 3});
    EXPECT_FALSE(animator.Enabled());
    ASSERT_NE(ragdoll.BoneObject("Spine"), nullptr);
    // The skin is continuous at the switch: the first ragdoll pose is the animated one.
    world.Tick();
    EXPECT_NEAR(pose.matrices[2][3].y, 0.0f, 0.02f);

    for (int i = 0; i < 180; ++i) world.Tick();
    GameObject& hips = *ragdoll.BoneObject("Hips");
    GameObject& head = *ragdoll.BoneObject("Head");
    EXPECT_GT(hips.Position().z, 0.5f);  // carried forward
    EXPECT_LT(head.Position().y, 0.5f);  // fallen over
    // Joints hold: the spine starts where the hips end, within a few centimetres.
    Vec3 hipsEnd = hips.TransformPoint({0, 0.25f, 0});
    Vec3 spineStart = ragdoll.BoneObject("Spine")->TransformPoint({0, -0.25f, 0});
    EXPECT_LT(glm::length(hipsEnd - spineStart), 0.05f);
    // The unlisted hat follows the head in the skin.
    Vec3 headInModel = Vec3(pose.matrices[2] * Vec4(0, 2, 0, 1));  // the head's bind position, now
    EXPECT_NEAR(glm::length(headInModel - head.Position()), 0.0f, 0.02f);
    Vec3 hatInModel = Vec3(pose.matrices[3] * Vec4(0, 2.5f, 0, 1));
    EXPECT_NEAR(glm::length(hatInModel - headInModel), 0.5f, 0.02f);

    ragdoll.Deactivate();
    EXPECT_TRUE(animator.Enabled());
    EXPECT_FALSE(ragdoll.IsActive());
    world.Tick();
    EXPECT_EQ(world.ActiveScene().Find("Boss/Hips"), nullptr);
}

// Bones as thick as a boss's overlap where they meet (the arms' spheres sink into the hips' capsule): touching,
// they pushed against their joints and the body on the ground twitched for as long as it lay there.
TEST(Ragdoll, ThickBonesComeToRestOnTheGroundAndSleep) {
    World world;
    PhysicsSystem physics(world);
    AnimationSystem animation(world);
    world.GetClock().SetFixedDelta(1.0f / 60.0f);
    auto& ground = world.CreateObject("Ground");
    ground.SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>(Vec3{40, 1, 40});
    // The solid wall it is kicked into.
    auto& wall = world.CreateObject("Wall");
    wall.SetPosition({0, 2, 8});
    wall.AddComponent<BoxCollider>(Vec3{6, 4, 0.5f});

    auto skeleton = std::make_shared<SkeletonData>();
    auto add = [&](const char* name, int parent, Vec3 at) {
        Joint j;
        j.name = name;
        j.parent = parent;
        j.restPosition = at;
        skeleton->joints.push_back(j);
    };
    add("Hips", -1, {0, 1, 0});
    add("Chest", 0, {0, 0.45f, 0});
    add("Head", 1, {0, 0.45f, 0});
    add("Arm.L", 1, {-0.3f, -0.1f, 0});
    add("Arm.R", 1, {0.3f, -0.1f, 0});
    add("Leg.L", 0, {-0.2f, -0.1f, 0});
    add("Leg.R", 0, {0.2f, -0.1f, 0});
    auto& boss = world.CreateObject("Boss");
    boss.AddComponent<SkinPose>(skeleton);
    boss.AddComponent<Animator>(skeleton, std::vector<ClipPtr>{});
    auto& ragdoll = boss.AddComponent<Ragdoll>(std::vector<RagdollBone>{
        {.joint = "Chest", .radius = 0.39f, .mass = 6, .child = "Head"},
        {.joint = "Hips", .radius = 0.36f, .mass = 8, .child = "Chest"},
        {.joint = "Head", .radius = 0.45f, .mass = 3},
        {.joint = "Arm.L", .radius = 0.21f, .mass = 1.5f},
        {.joint = "Arm.R", .radius = 0.21f, .mass = 1.5f},
        {.joint = "Leg.L", .radius = 0.22f, .mass = 2},
        {.joint = "Leg.R", .radius = 0.22f, .mass = 2},
    });
    world.Tick();
    ragdoll.Activate({0, 6, 14});
    const char* bones[] = {"Chest", "Hips", "Head", "Arm.L", "Arm.R", "Leg.L", "Leg.R"};
    auto asleep = [&] {
        for (const char* bone : bones)
            if (!ragdoll.BoneObject(bone)->GetComponent<Rigidbody>()->IsSleeping()) return false;
        return true;
    };
    // Two seconds of flight and fall, then the win popup's few seconds: by then it lies still.
    float spin = 0;
    for (int i = 0; i < 60 * 8 && !asleep(); ++i) {
        world.Tick();
        if (i >= 60 * 4)
            for (const char* bone : bones)
                spin = std::max(spin, glm::length(ragdoll.BoneObject(bone)->GetComponent<Rigidbody>()->AngularVelocity()));
    }
    EXPECT_TRUE(asleep()) << "still simulated eight seconds after the kick";
    EXPECT_LT(spin, 1.0f) << "radians per second of the fastest bone once it has landed";
    EXPECT_GT(ragdoll.BoneObject("Hips")->Position().z, 3.0f) << "it flew before it fell";
    EXPECT_LT(ragdoll.BoneObject("Hips")->Position().z, 8.0f) << "and stopped at the wall";
}
