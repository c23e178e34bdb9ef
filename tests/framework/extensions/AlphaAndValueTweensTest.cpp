/*
 * Steps a small world tick by tick to check tweens of a held float and of the alpha in UI, mesh,
 * sprite, line and trail colours. A test builds a Fixture, starts routines or tasks in its world,
 * and reads the target after a chosen number of ticks. Durations are multiples of kTick, so the
 * expected values follow from counting steps. A routine takes its first step inside the start
 * call, which is why values are often read before the next tick. The setters that don't animate
 * are read back at once, with no tick between.
 */
#include "engine/scene/World.h"
#include "framework/extensions/AlphaExtensions.h"
#include "framework/extensions/FloatValueExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zelmo;

namespace {

// The order of the members matters: the initializer of object calls into world, so world must be
// declared first. The object belongs to the world, and the reference is valid only as long as the
// Fixture lives. The constructor runs one tick, so a test starts from a world that has already
// updated once.
struct Fixture {
    qv::World world;
    qv::GameObject& object = world.CreateObject("Target");
    Fixture() { world.Tick(); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
};

const float kTick = static_cast<float>(qv::kTickSeconds);

TEST(FloatValueExtensions, ClampedEndsExactlyAndUnclampedOvershoots) {
    Fixture f;
    FloatValue clamped(-5), free(-5);
    std::vector<float> seen;
    // Built by repeated addition because in float the sum need not equal 3 * kTick bit for bit,
    // and the test expects the tween to finish on an exact step.
    float threeTicks = kTick + kTick + kTick;
    f.object.StartRoutine(FloatValueExtensions::TweenValueClamped(clamped, 0, 10, threeTicks));
    f.object.StartRoutine(FloatValueExtensions::TweenValue(free, 0, 10, 2.5f * kTick));
    seen.push_back(clamped.Value);
    // The tween needs three steps and took the first in the start call, so it ends on the second
    // tick here. The remaining ticks show that the value then stays at 10.
    for (int i = 0; i < 4; ++i) {
        f.world.Tick();
        seen.push_back(clamped.Value);
    }
    EXPECT_FLOAT_EQ(seen[0], 10.0f / 3);  // the start value, then the first step, inside the start call
    EXPECT_EQ(seen.back(), 10);
    EXPECT_FLOAT_EQ(free.Value, 12);      // 3 ticks of 2.5: r = 1.2, not snapped back
    // The curve maps the end of the tween to 0.5, so the final value is 0 + 10 * 0.5 = 5. Clamping
    // limits the time ratio to 1 and does not force the value to the upper bound. With a duration
    // of one tick, the whole tween runs inside the start call.
    AnimationCurve half = AnimationCurve::Linear(0, 0, 1, 0.5f);
    FloatValue curved(0);
    f.object.StartRoutine(FloatValueExtensions::TweenValueClamped(curved, 0, 10, kTick, &half));
    EXPECT_FLOAT_EQ(curved.Value, 5);
    FloatValue none(3);
    f.object.StartRoutine(FloatValueExtensions::TweenValue(none, 7, 9, 0));
    EXPECT_EQ(none.Value, 7);  // time 0: the start value only
}

TEST(AlphaExtensions, SetAndGetKeepTheColour) {
    Fixture f;
    auto& image = f.object.AddComponent<qv::ui::Image>();
    // Each channel has a different value, so a swapped or lost channel would show in the
    // comparison below.
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    AlphaExtensions::SetAlpha(image, 0.3f);
    EXPECT_FLOAT_EQ(AlphaExtensions::GetAlpha(image), 0.3f);
    EXPECT_EQ(image.Color(), qv::Vec4(0.2f, 0.4f, 0.6f, 0.3f));
    auto& text = f.object.AddComponent<qv::ui::Text>();
    text.SetColor({1, 0, 0, 1});
    TextExtensions::SetAlpha(text, 0.5f);
    EXPECT_EQ(text.Color(), qv::Vec4(1, 0, 0, 0.5f));

    // Two renderers use this one material. The alpha has to be stored per renderer, because
    // writing it into the material would fade the second one too.
    auto material = std::make_shared<qv::Material>();
    auto& mesh = f.object.AddComponent<qv::MeshRenderer>(nullptr, material);
    AlphaExtensions::SetAlpha(mesh, 0.25f);
    EXPECT_FLOAT_EQ(AlphaExtensions::GetAlpha(mesh), 0.25f);
    auto& other = f.world.CreateObject("Other").AddComponent<qv::MeshRenderer>(nullptr, material);
    EXPECT_FLOAT_EQ(AlphaExtensions::GetAlpha(other), 1);  // the shared material is untouched
}

TEST(AlphaExtensions, FadeKeepsTheColourItStartedWith) {
    Fixture f;
    auto& image = f.object.AddComponent<qv::ui::Image>();
    image.SetColor({0.1f, 0.2f, 0.3f, 1});
    f.object.StartRoutine(AlphaExtensions::TweenAlpha(image, 0, 1, 4 * kTick));
    // The fade has already taken its first step here and holds the old colour. Its next step
    // writes that colour back, so red returns from 1 to 0.1.
    image.SetColor({1, 1, 1, image.Color().a});  // someone recolours during the fade
    // One tick more than the four the fade lasts, so the end value has been written whatever the
    // float rounding.
    f.Ticks(5);
    qv::Vec4 c = image.Color();
    EXPECT_FLOAT_EQ(c.r, 0.1f);
    EXPECT_FLOAT_EQ(c.b, 0.3f);
    EXPECT_NEAR(c.a, 1, 1e-5f);
}

// Turns the way a task ends into text that a test can compare. The task is taken by value so that
// the coroutine keeps it alive while it waits, and the string behind outcome must outlive the
// coroutine. It stays empty until the task ends; an exception other than a cancellation is not
// caught here.
qv::Task<void> Record(qv::Task<void> task, std::string* outcome) {
    try {
        co_await std::move(task);
        *outcome = "done";
    } catch (const OperationCanceledException&) {
        *outcome = "cancelled";
    }
}

TEST(AlphaExtensions, AsyncFadeOfACanvasGroupStopsOnCancel) {
    Fixture f;
    auto& group = f.object.AddComponent<qv::ui::CanvasGroup>();
    CancellationTokenSource source;
    std::string outcome;
    qv::StartTask(f.world.Routines(),
                  Record(AlphaExtensions::TweenAlphaAsync(group, 1, 0, 10 * kTick, source.Token()), &outcome));
    // Two ticks into a ten-tick fade from 1 to 0 leave the alpha well above 0.5, which the last
    // check of this part relies on.
    f.Ticks(2);
    float midway = group.Alpha();
    source.Cancel();
    // Further ticks give the task the chance to notice the cancel, and would also reveal a fade
    // that went on writing.
    f.Ticks(3);
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_EQ(group.Alpha(), midway);
    EXPECT_GT(midway, 0.5f);

    std::string full;
    // Called without a token, so nothing can cancel this fade. It must end on exactly 1, hence the
    // comparison without a tolerance.
    qv::StartTask(f.world.Routines(), Record(AlphaExtensions::TweenAlphaAsync(group, 0, 1, 3 * kTick), &full));
    f.Ticks(5);
    EXPECT_EQ(full, "done");
    EXPECT_EQ(group.Alpha(), 1);
}

}  // namespace

TEST(AlphaExtensions, RawImagesSpritesLinesAndTrailsFadeWithoutLosingTheirColour) {
    Fixture f;
    auto& raw = f.object.AddComponent<qv::ui::RawImage>();
    raw.SetColor({0.2f, 0.4f, 0.6f, 1});
    AlphaExtensions::SetAlpha(raw, 0.3f);
    EXPECT_EQ(raw.Color(), qv::Vec4(0.2f, 0.4f, 0.6f, 0.3f));

    auto& sprite = f.world.CreateObject("Sprite").AddComponent<qv::SpriteRenderer>();
    sprite.SetColor({1, 0.5f, 0, 1});
    AlphaExtensions::SetAlpha(sprite, 0.4f);
    EXPECT_FLOAT_EQ(AlphaExtensions::GetAlpha(sprite), 0.4f);
    EXPECT_EQ(sprite.Renderer()->PropertyValue(qv::MaterialProperty::kColor), qv::Vec4(1, 0.5f, 0, 0.4f)) << "what is drawn";

    auto& line = f.world.CreateObject("Line").AddComponent<qv::LineRenderer>();
    // A ribbon needs at least two points; without them there would be no mesh colours to read
    // below.
    line.SetPositions({{0, 0, 0}, {0, 0, 2}});
    line.SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    AlphaExtensions::SetStartAlpha(line, 0.25f);
    AlphaExtensions::SetEndAlpha(line, 0);
    EXPECT_EQ(line.StartColor(), qv::Vec4(1, 0, 0, 0.25f));
    EXPECT_EQ(line.EndColor(), qv::Vec4(0, 0, 1, 0));
    // No tick has passed since the alphas were set, so the mesh must already be up to date when it
    // is asked for.
    EXPECT_FLOAT_EQ(line.Renderer()->Mesh()->colors.front().a, 0.25f) << "the ribbon is rebuilt in the new alphas";
    EXPECT_FLOAT_EQ(line.Renderer()->Mesh()->colors.back().a, 0);

    auto& trail = f.world.CreateObject("Trail").AddComponent<qv::TrailRenderer>();
    trail.SetColors({0, 1, 0, 1}, {0, 1, 0, 1});
    AlphaExtensions::SetStartAlpha(trail, 0.5f);
    AlphaExtensions::SetEndAlpha(trail, 0.1f);
    EXPECT_EQ(trail.StartColor(), qv::Vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(trail.EndColor(), qv::Vec4(0, 1, 0, 0.1f));

    // The fades of the two new colour targets run as the others do: start value at once, real time, colour kept.
    f.object.StartRoutine(AlphaExtensions::TweenAlpha(raw, 0, 1, 2 * kTick));
    // The routine runs on f.object although the sprite sits on another object: the object that
    // runs a fade need not be the one that fades.
    f.object.StartRoutine(AlphaExtensions::TweenAlpha(sprite, 1, 0, 2 * kTick));
    f.Ticks(3);
    EXPECT_NEAR(raw.Color().a, 1, 1e-5f);
    EXPECT_NEAR(sprite.Color().a, 0, 1e-5f);
    EXPECT_EQ(qv::Vec3(sprite.Color()), qv::Vec3(1, 0.5f, 0));
}
