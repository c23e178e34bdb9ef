#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkinPose.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;

namespace {

// Two joints: a root and a child 1 m above it. "Walk" slides the root 2 m along z over a second, loops,
// and has two footsteps; "Jump" holds the root 2 m up for half a second.
std::shared_ptr<SkeletonData> MakeSkeleton() {
    auto s = std::make_shared<SkeletonData>();
    s->joints.resize(2);
    s->joints[0].name = "Root";
    s->joints[1].name = "Head";
    s->joints[1].parent = 0;
    s->joints[1].restPosition = {0, 1, 0};
    s->joints[1].inverseBind = glm::translate(Mat4(1), Vec3{0, -1, 0});
    return s;
}

ClipPtr Walk() {
    auto c = std::make_shared<ClipData>();
    c->name = "Walk";
    c->duration = 1;
    c->loop = true;
    JointTrack t;
    t.joint = 0;
    t.positionTimes = {0, 1};
    t.positions = {{0, 0, 0}, {0, 0, 2}};
    c->tracks.push_back(t);
    c->events = {{"Footstep", 0.25f}, {"Footstep2", 0.75f}};
    return c;
}

ClipPtr Jump() {
    auto c = std::make_shared<ClipData>();
    c->name = "Jump";
    c->duration = 0.5f;
    c->loop = true;  // the clip's own flag; awaiting it still plays it once
    JointTrack t;
    t.joint = 0;
    t.positionTimes = {0};
    t.positions = {{0, 2, 0}};
    c->tracks.push_back(t);
    c->events = {{"Takeoff", 0}};
    return c;
}

struct AnimatorTest : ::testing::Test {
    World world;
    AnimationSystem system{world};
    GameObject& object = world.CreateObject("Monster");
    SkinPose& pose = object.AddComponent<SkinPose>(MakeSkeleton());
    Animator& animator = object.AddComponent<Animator>(pose.skeleton, std::vector<ClipPtr>{Walk(), Jump()});
    std::vector<std::string> events;

    AnimatorTest() {
        animator.clipEvent.Add(&object, [this](std::string_view e) { events.emplace_back(e); });
    }
    Vec3 RootAt() const { return Vec3(animator.JointModelMatrix(0)[3]); }
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

Routine JumpThenLog(Handle<Animator> animator, std::vector<std::string>* log) {
    co_await animator->PlayToEnd("Jump", 0);
    log->push_back("landed");
}

}  // namespace

TEST_F(AnimatorTest, LoopsAndRaisesEachEventOncePerPass) {
    animator.Play("Walk");
    animator.Advance(0.5f);
    ExpectNear(RootAt(), {0, 0, 1});
    EXPECT_EQ(events, (std::vector<std::string>{"Footstep"}));
    animator.Advance(0.5f);
    animator.Advance(0.5f);  // across the loop
    EXPECT_EQ(events, (std::vector<std::string>{"Footstep", "Footstep2", "Footstep"}));
    ExpectNear(RootAt(), {0, 0, 1});
    EXPECT_FALSE(animator.IsDone());

    animator.speed = 2;
    animator.Advance(0.125f);  // a quarter of the clip
    ExpectNear(RootAt(), {0, 0, 1.5f});
    EXPECT_EQ(events.back(), "Footstep2");

    // The skin pose is the joints' model transforms times their inverse binds.
    Mat4 head = pose.matrices[1];
    ExpectNear(Vec3(head[3]), Vec3(animator.JointModelMatrix(1)[3]) - Vec3{0, 1, 0});
}

TEST_F(AnimatorTest, CrossFadeBlendsAndOnlyTheIncomingClipRaisesEvents) {
    animator.Play("Walk");
    animator.Advance(0);
    events.clear();
    animator.CrossFade("Jump", 0.4f);
    animator.Advance(0.2f);  // half-way: walk at 0.2 s is (0, 0, 0.4); jump is (0, 2, 0)
    ExpectNear(RootAt(), {0, 1, 0.2f});
    EXPECT_EQ(events, (std::vector<std::string>{"Takeoff"}));  // not the walk's footstep at 0.25
    animator.Advance(0.2f);
    ExpectNear(RootAt(), {0, 2, 0});
    EXPECT_EQ(animator.CurrentClip(), "Jump");
}

TEST_F(AnimatorTest, AwaitedClipPlaysOnceAndResumesAtItsEndOrWhenReplaced) {
    std::vector<std::string> log;
    object.StartRoutine(JumpThenLog(&animator, &log));
    EXPECT_EQ(animator.CurrentClip(), "Jump");
    for (int i = 0; i < 29; ++i) world.Tick();
    EXPECT_TRUE(log.empty());
    world.Tick();
    world.Tick();  // ended in the animation phase; the routine resumes on the next tick
    EXPECT_EQ(log, (std::vector<std::string>{"landed"}));
    EXPECT_TRUE(animator.IsDone());  // did not loop
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);

    log.clear();
    object.StartRoutine(JumpThenLog(&animator, &log));
    world.Tick();
    animator.Play("Walk");
    world.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"landed"}));
}

TEST_F(AnimatorTest, StopEndsThePlayingAndKeepsThePose) {
    animator.Play("Walk");
    animator.Advance(0.2f);
    const Vec3 stood = RootAt();
    events.clear();
    animator.Stop();
    animator.Advance(0.3f);  // past the footstep at 0.25: no clip plays to raise it
    ExpectNear(RootAt(), stood);
    EXPECT_TRUE(animator.CurrentClip().empty());
    EXPECT_TRUE(animator.IsDone());
    EXPECT_TRUE(events.empty());
    animator.Play("Walk");
    animator.Advance(0);
    ExpectNear(RootAt(), {0, 0, 0});  // starts afresh
}

TEST_F(AnimatorTest, TriggersAndBadNames) {
    animator.BindTrigger("Hit", "Jump", 0);
    animator.SetTrigger("Hit");
    EXPECT_EQ(animator.CurrentClip(), "Jump");
    animator.SetTrigger("Walk");  // unbound: the clip of that name
    EXPECT_EQ(animator.CurrentClip(), "Walk");
    EXPECT_THROW(animator.Play("Dance"), std::invalid_argument);
    EXPECT_THROW(animator.JointWorldMatrix("Tail"), std::invalid_argument);
    EXPECT_THROW(animator.JointModelMatrix(2), std::out_of_range);
}
