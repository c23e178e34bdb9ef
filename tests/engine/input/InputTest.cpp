/*
 * Feeds raw touch, key, text and focus events into the input queue and checks what each tick sees.
 * Injected events wait until Apply, which stands for one tick and moves a touch or key by at most
 * one begin or end. Later steps stay queued for the following Apply, so a press shorter than a
 * tick is still seen as down and then up.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {
// The expectation records a missing touch but does not stop the test, so a fallback phase is
// returned instead of reading through null.
TouchPhase PhaseOf(const Input& input, int id) {
    const Touch* t = input.FindTouch(id);
    EXPECT_NE(t, nullptr) << "touch " << id;
    return t ? t->phase : TouchPhase::Ended;
}
}  // namespace

TEST(InputTest, TapShorterThanATickBeginsThenEnds) {
    Input input;
    input.InjectTouchDown(0, {10, 20});
    input.InjectTouchMove(0, {12, 20});
    input.InjectTouchUp(0, {14, 20});
    input.Apply();
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Began);
    // The move is folded into the tick that begins the touch, so it starts at 12 rather than 10;
    // the up waits for the next Apply.
    EXPECT_EQ(input.FindTouch(0)->position, Vec2(12, 20));
    input.Apply();
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(0)->position, Vec2(14, 20));
    // Delta counts from the position of the previous tick: 14 - 12 = 2.
    EXPECT_EQ(input.FindTouch(0)->delta, Vec2(2, 0));
    // An ended touch stays listed for one tick so that its end can be read, then it is removed.
    input.Apply();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputTest, TwoTapsInOneTickTakeFourTicksInOrder) {
    Input input;
    for (float x : {1.0f, 2.0f}) {
        input.InjectTouchDown(0, {x, 0});
        input.InjectTouchUp(0, {x, 0});
    }
    std::vector<std::pair<TouchPhase, float>> seen;
    for (int i = 0; i < 4; ++i) {
        input.Apply();
        // Both taps use id 0, so a single entry must be listed on every tick; the assertion also
        // guards the indexing below.
        ASSERT_EQ(input.Touches().size(), 1u) << "tick " << i;
        seen.emplace_back(input.Touches()[0].phase, input.Touches()[0].position.x);
    }
    std::vector<std::pair<TouchPhase, float>> expected{
        {TouchPhase::Began, 1}, {TouchPhase::Ended, 1}, {TouchPhase::Began, 2}, {TouchPhase::Ended, 2}};
    EXPECT_EQ(seen, expected);
}

TEST(InputTest, HeldTouchMovesThenStandsStill) {
    Input input;
    input.InjectTouchDown(3, {0, 0});
    input.Apply();
    input.InjectTouchMove(3, {5, 5});
    input.InjectTouchMove(3, {9, 4});
    input.Apply();
    EXPECT_EQ(PhaseOf(input, 3), TouchPhase::Moved);
    // Two moves in one tick merge into one: the delta runs from the last tick's (0, 0) to the
    // final (9, 4), and the point in between is lost.
    EXPECT_EQ(input.FindTouch(3)->delta, Vec2(9, 4));
    EXPECT_EQ(input.FindTouch(3)->startPosition, Vec2(0, 0));
    input.Apply();
    EXPECT_EQ(PhaseOf(input, 3), TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(3)->delta, Vec2(0));
    // A move or an up for a touch that never went down is dropped.
    input.InjectTouchUp(7, {1, 1});
    input.Apply();
    EXPECT_EQ(input.FindTouch(7), nullptr);
}

TEST(InputTest, KeysPressAndReleaseOneStepATickByAnyCase) {
    Input input;
    input.InjectKeyDown("Escape");
    input.InjectKeyUp("ESCAPE");
    input.Apply();
    EXPECT_TRUE(input.KeyPressed("escape"));
    EXPECT_TRUE(input.KeyDown("Escape"));
    EXPECT_FALSE(input.KeyReleased("Escape"));
    input.Apply();
    EXPECT_FALSE(input.KeyDown("Escape"));
    EXPECT_TRUE(input.KeyReleased("Escape"));
    input.Apply();
    EXPECT_FALSE(input.KeyReleased("Escape"));
    input.InjectText("h");
    // Text from several events in one tick is joined in order, and the next Apply starts again
    // from empty.
    input.InjectText("é");
    input.Apply();
    EXPECT_EQ(input.Text(), "hé");
    input.Apply();
    EXPECT_EQ(input.Text(), "");
}

TEST(InputTest, LosingFocusEndsTouchesAndReleasesKeys) {
    Input input;
    input.InjectTouchDown(0, {1, 1});
    input.InjectKeyDown("Space");
    input.Apply();
    input.InjectTouchDown(1, {2, 2});  // begins in the same tick the focus goes
    input.InjectFocusLost();
    input.Apply();
    // Touch 0 began a tick earlier, so it can end at once, while touch 1 must first show its begin
    // and is cancelled one tick later.
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Ended);
    EXPECT_TRUE(input.FindTouch(0)->cancelled);
    EXPECT_EQ(PhaseOf(input, 1), TouchPhase::Began);
    EXPECT_TRUE(input.KeyReleased("Space"));
    input.Apply();
    EXPECT_EQ(PhaseOf(input, 1), TouchPhase::Ended);
    EXPECT_TRUE(input.FindTouch(1)->cancelled);
    input.Apply();
    EXPECT_TRUE(input.Touches().empty());
}
