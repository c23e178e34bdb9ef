/*
 * Checks the calendar, maths, colour, string, vector, transform and GUI helpers against values
 * that can be worked out by hand. Most tests call pure functions and compare numbers, with a
 * tolerance where float rounding enters and exactly where a rule such as a clamp or a default is
 * meant. The transform test needs a world with a parent and child, and the GUI test only a draw
 * list. Each test sets up its own data, so their order does not matter.
 */
#include "framework/extensions/BezierMath.h"
#include "framework/extensions/DateTimeExtensions.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/extensions/VectorExtensions.h"
#include "framework/extensions/ZelmoColorUtil.h"
#include "framework/extensions/ZelmoMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Zelmo;

namespace {

DateTime Date(int y, int m, int d, int h = 0) { return DateTime::FromCivil(y, m, d, h); }

TEST(DateTimeExtensions, DayDeltaIsTheTrueSignedCalendarDistance) {
    // The expected value counts days from a to b, so it is negative when b is the earlier date.
    // Subtracting days of the year alone would fail across a year's end: 1 - 365 gives -364 where
    // 1 is right.
    struct Case {
        DateTime a, b;
        int expected;
    } cases[] = {
        {Date(2025, 3, 1), Date(2025, 3, 2), 1},
        {Date(2025, 3, 2), Date(2025, 3, 1), -1},
        {Date(2025, 12, 31), Date(2026, 1, 1), 1},
        {Date(2024, 12, 31), Date(2025, 1, 1), 1},         // across a leap year's end
        {Date(2025, 1, 1), Date(2024, 12, 31), -1},        // the clock moved back over new year
        {Date(2025, 6, 1), Date(2024, 6, 1), -365},        // back a whole year
        {Date(2020, 1, 1), Date(2025, 1, 1), 1827},        // five years, two leap days
        {Date(2025, 3, 1, 23), Date(2025, 3, 2, 0), 1},    // the time of day does not count
        {Date(2025, 3, 1, 0), Date(2025, 3, 1, 23), 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(DateTimeExtensions::GetDayOfYearDelta(c.a, c.b), c.expected)
            << c.a.Year() << "-" << c.a.DayOfYear() << " to " << c.b.Year() << "-" << c.b.DayOfYear();
}

TEST(DateTime, CalendarFieldsSecondsAndTheSavedForm) {
    DateTime d = DateTime::FromCivil(2027, 1, 31, 18, 0, 0);
    EXPECT_EQ(d.Year(), 2027);
    EXPECT_EQ(d.Month(), 1);
    EXPECT_EQ(d.Day(), 31);
    EXPECT_EQ(Date(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(Date(1970, 1, 1)), 0);
    // 20849 days lie between 1 January 1970 and this date, which makes 1801353600 seconds, and 18
    // hours add 64800.
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(d), 1801418400);
    // Five ticks before the epoch is a fraction of a second; rounding down would give -1 instead.
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(DateTime{DateTime::UnixEpochTicks - 5}), 0);  // toward zero
    EXPECT_EQ(Date(1, 1, 1).Ticks, 0);
    EXPECT_EQ(DateTime::FromBinary(d.ToBinary()), d);
    EXPECT_EQ(d.ToBinary() >> 62, 1);  // UTC kind
    // 2025 is no leap year. Fields out of range must throw and not roll over into the next month
    // or year.
    EXPECT_THROW(DateTime::FromCivil(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::FromCivil(2025, 13, 1), std::out_of_range);
}

TEST(ZelmoMath, FastSinWrapsOnceAndRejectsNonFinite) {
    EXPECT_NEAR(ZelmoMath::FastSin(ZelmoMath::PI / 2), 1.0f, 0.001f);
    // 7 lies just above pi, so a single turn is taken off. The comparison is exact, so the wrap
    // has to use this same float value of a full turn.
    EXPECT_EQ(ZelmoMath::FastSin(7.0f), ZelmoMath::FastSin(7.0f - 6.2831855f));
    EXPECT_EQ(ZelmoMath::FastSin(-7.0f), ZelmoMath::FastSin(-7.0f + 6.2831855f));
    for (float x : {-100.0f, -3.0f, -0.5f, 0.0f, 1.0f, 2.5f, 40.0f, 1000.0f})
        EXPECT_NEAR(ZelmoMath::FastSin(x), std::sin(x), 0.0015f) << x;
    EXPECT_EQ(ZelmoMath::FastSin(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(ZelmoMath::FastSin(std::nanf("")), 0.0f);
    EXPECT_TRUE(std::isfinite(ZelmoMath::FastSin(3e38f)));  // one remainder, not a billion subtractions
}

TEST(ZelmoMath, AnglesAndGeometry) {
    // The step takes the short way round. From 350 to 10 that is +20, so halfway is 360, and the
    // result is not folded back to 0. In the other direction it is -20, which gives 0.
    EXPECT_FLOAT_EQ(ZelmoMath::LerpAngleUnclamped(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(ZelmoMath::LerpAngleUnclamped(10, 350, 0.5f), 0);
    // A factor above 1 carries on past the target: 0 + 90 * 2 = 180.
    EXPECT_FLOAT_EQ(ZelmoMath::LerpAngleUnclamped(0, 90, 2), 180);
    struct AngleCase {
        qv::Vec2 v;
        float expected;
    } angles[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, -180}, {{-1, -1}, -135}, {{0, 0}, 0}, {{1e-7f, 0}, 0}};
    // Pointing along -x gives -180, not 180, so code that compares angles must expect the negative
    // form there.
    for (auto& c : angles) EXPECT_NEAR(ZelmoMath::GetAngle(c.v), c.expected, 1e-4f) << c.v.x << "," << c.v.y;
    // These two lines are parallel and never meet. The answer is the zero vector, which a caller
    // cannot tell from a real crossing at the origin.
    EXPECT_EQ(ZelmoMath::GetIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}), qv::Vec3(0));
    // Arguments are a point and a direction for each line. The first runs along y = x and the
    // second stands at x = 2, so they cross at (2, 2).
    qv::Vec3 cross = ZelmoMath::GetIntersection({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {0, 1, 0});
    EXPECT_NEAR(cross.x, 2, 1e-5f);
    EXPECT_NEAR(cross.y, 2, 1e-5f);
    // 0.125 * 100 is 12.5 and goes to 12, while 13.5 goes to 14: halves go to the even neighbour.
    EXPECT_FLOAT_EQ(ZelmoMath::RoundTo(0.125f, 100), 0.12f);
    EXPECT_FLOAT_EQ(ZelmoMath::RoundTo(0.135f, 100), 0.14f);
    EXPECT_NEAR(ZelmoMath::FastSquareRoot(2, 1e-6f), 1.41421f, 1e-4f);
    EXPECT_EQ(ZelmoMath::FastSquareRoot(0, 1e-6f), 0);
    EXPECT_TRUE(std::isnan(ZelmoMath::FastSquareRoot(-4, 1e-6f)));
    // With a precision as coarse as 1 the input itself comes back, so the second argument decides
    // how far the result can be relied on.
    EXPECT_EQ(ZelmoMath::FastSquareRoot(9, 1), 9);
    // Launch: peaks at the given height and lands on the target.
    qv::Vec3 v = ZelmoMath::GetVelocityToTarget({0, 0, 0}, {4, 0, 8}, 2, -9.81f);
    EXPECT_NEAR(v.y * v.y / (2 * 9.81f), 2, 1e-4f);
    // Start and target are at the same height, so the flight takes twice the rise. Here v.y is
    // about 6.26 and t about 1.28, and the sideways speeds must cover 4 and 8 in that time.
    float t = 2 * v.y / 9.81f;
    EXPECT_NEAR(v.x * t, 4, 1e-3f);
    EXPECT_NEAR(v.z * t, 8, 1e-3f);
    // The parameter 2 is clamped to 1, which gives the last control point.
    EXPECT_EQ(BezierMath::GetCubicBezierPoint({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 2), qv::Vec3(3, 0, 0));
    // At 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 =
    // 1.
    EXPECT_EQ(BezierMath::GetQuadraticBezierPoint({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), qv::Vec3(1, 1, 0));
    // Evenly spaced control points give a constant derivative of three times their spacing,
    // whatever the parameter.
    EXPECT_EQ(BezierMath::GetFirstDerivative({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.3f), qv::Vec3(3, 0, 0));
}

TEST(ZelmoColorUtil, HsvRoundTrips) {
    auto hsv = ZelmoColorUtil::ToHSV({1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(hsv.Hue, 0);
    EXPECT_FLOAT_EQ(hsv.Saturation, 1);
    EXPECT_FLOAT_EQ(hsv.Highlight, 1);
    // Grey has equal channels and therefore no hue of its own; 0 is the agreed value.
    auto grey = ZelmoColorUtil::ToHSV({0.5f, 0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(grey.Hue, 0);
    EXPECT_FLOAT_EQ(grey.Saturation, 0);
    EXPECT_FLOAT_EQ(grey.Highlight, 0.5f);
    qv::Vec4 green = ZelmoColorUtil::SetHue({1, 0, 0, 0.2f}, 1.0f / 3);
    EXPECT_NEAR(green.g, 1, 1e-5f);
    EXPECT_NEAR(green.r, 0, 1e-5f);
    // The alpha of 0.2 is not carried over: the result is opaque, and a caller who needs the old
    // alpha must put it back.
    EXPECT_EQ(green.a, 1);
    // The largest channel is green, red and blue in turn, so each way of deriving the hue is taken
    // once.
    for (qv::Vec4 c : {qv::Vec4(0.2f, 0.7f, 0.4f, 1), qv::Vec4(0.9f, 0.1f, 0.8f, 1), qv::Vec4(0.3f, 0.3f, 0.9f, 1)}) {
        qv::Vec4 back = ZelmoColorUtil::ToRGB(ZelmoColorUtil::ToHSV(c));
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], c[k], 1e-5f);
    }
    // A hue pushed below 0 wraps round the circle: red minus a third is blue.
    qv::Vec4 blue = ZelmoColorUtil::AddHue({1, 0, 0, 1}, -1.0f / 3);
    EXPECT_NEAR(blue.b, 1, 1e-5f);
    EXPECT_NEAR(blue.r, 0, 1e-5f);
    // The remainder keeps the sign of the dividend, so a negative hue needs a whole turn added
    // after it.
    EXPECT_FLOAT_EQ(ZelmoColorUtil::Fmod(-7, 3), -1);
    // Hues a hair off a whole turn stay red instead of jumping to magenta; a NaN hue reads as red.
    for (float hue : {-1e-9f, 1 - 1e-9f, std::nanf("")}) {
        qv::Vec4 c = ZelmoColorUtil::ToRGB({hue, 1, 1});
        EXPECT_NEAR(c.r, 1, 1e-5f) << hue;
        EXPECT_NEAR(c.b, 0, 1e-5f) << hue;
    }
}

TEST(StringExtensions, CaseConversionsAndMatches) {
    struct Case {
        const char* in;
        const char* split;
    } cases[] = {{"playerLevelUp", "Player Level Up"}, {"HTTPServer", "HTTP Server"}, {"a", "A"}, {"", ""}};
    // A run of capitals stays together up to its last letter, which starts the next word:
    // HTTPServer splits before the S.
    for (auto& c : cases) EXPECT_EQ(StringExtensions::SplitCamelCase(c.in), c.split) << c.in;
    EXPECT_EQ(StringExtensions::ToCamelCase("max-speed_value"), "MaxSpeedValue");
    // Capitals inside a word are kept, so UI does not become Ui.
    EXPECT_EQ(StringExtensions::ToCamelCase("use UI now"), "UseUINow");
    // Only the first match is returned, here 12 and not 30, whereas KeepMatching below joins all
    // of them.
    EXPECT_EQ(StringExtensions::GetRegexMatch("level 12 of 30", "[0-9]+"), "12");
    EXPECT_EQ(StringExtensions::GetRegexMatch("none", "[0-9]+"), "");
    EXPECT_EQ(RegexExtensions::KeepMatching(std::regex("[A-Z]"), "aBcDe"), "BD");
}

TEST(VectorExtensions, ApproximatelyUsesARelativeTolerance) {
    // A gap of 0.5 passes at a million because it is tiny relative to the values, while the much
    // smaller gap of 0.0001 fails next to 1.
    EXPECT_TRUE(VectorExtensions::Approximately(qv::Vec3(1000000, 0, 0), qv::Vec3(1000000.5f, 0, 0)));
    EXPECT_FALSE(VectorExtensions::Approximately(qv::Vec3(1, 0, 0), qv::Vec3(1.0001f, 0, 0)));
    EXPECT_EQ(VectorExtensions::SetY(qv::Vec3(1, 2, 3), 0), qv::Vec3(1, 0, 3));
    qv::Vec3 r = VectorExtensions::RotateToY({0, 0, 1}, 90);
    EXPECT_NEAR(r.x, 1, 1e-6f);  // positive yaw turns +z towards +x
}

}  // namespace

#include "engine/scene/World.h"
#include "framework/extensions/RectTransformExtensions.h"
#include "framework/extensions/SceneObjectExtension.h"
#include "framework/extensions/TransformExtensions.h"

namespace {

TEST(TransformExtensions, OneAxisWritesKeepTheOthers) {
    qv::World world;
    auto& parent = world.CreateObject("Parent");
    parent.SetPosition({10, 0, 0});
    auto& child = parent.CreateChild("Child");
    // Written in world space, unlike the local x on the next line. The parent stands at x = 10, so
    // a local x of 1 reads as 11.
    TransformExtensions::SetY(child, 5);
    TransformExtensions::SetLocalX(child, 1);
    EXPECT_EQ(child.Position(), qv::Vec3(11, 5, 0));
    TransformExtensions::SetLocalRotation(child, 10, 20, 30);
    TransformExtensions::SetLocalRotationY(child, 90);
    qv::Vec3 e = TransformExtensions::GetLocalRotation(child);
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 90, 1e-3f);
    EXPECT_NEAR(e.z, 30, 1e-3f);
    TransformExtensions::AddLocalRotationY(child, 300);
    // 90 + 300 = 390, which reads back as 30 because the angle is recovered from the stored
    // rotation.
    EXPECT_NEAR(TransformExtensions::GetLocalRotationY(child), 30, 1e-3f);
    TransformExtensions::SetScaleXY(child, 2, 3);
    EXPECT_EQ(child.LocalScale(), qv::Vec3(2, 3, 1));

    auto& rect = world.CreateObject("Rect").AddComponent<qv::ui::RectTransform>();
    RectTransformExtensions::SetAnchoredY(rect, -40);
    RectTransformExtensions::SetWidth(rect, 600);
    EXPECT_EQ(rect.AnchoredPosition(), qv::Vec2(0, -40));
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(rect), 600);

    EXPECT_EQ(SceneObjectExtension::GetChild(parent, "Child"), &child);
    EXPECT_EQ(SceneObjectExtension::GetChildComponent<qv::ui::RectTransform>(parent, "Nope"), nullptr);
    SceneObjectExtension::Hide(child);
    EXPECT_FALSE(child.ActiveSelf());
    SceneObjectExtension::Clear(parent);
    SceneObjectExtension::SafeDestroy(static_cast<qv::GameObject*>(nullptr));
    // The child count is read after a tick, by when the removed children are gone. From here on
    // the child reference must not be used.
    world.Tick();
    EXPECT_EQ(parent.ChildCount(), 0u);
}

}  // namespace

#include "framework/extensions/ZelmoGUI.h"

namespace {

TEST(ZelmoGUI, DrawsAColouredBoxAndRestoresTheBackground) {
    qv::UiDrawList list;
    ZelmoGUI::DrawColouredRect(list, {10, 20, 30, 40}, ZelmoGUI::Colors::Yellow);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].color, ZelmoGUI::Colors::Yellow);
    // The rectangle is position plus size, so the corner opposite the first is (10 + 30, 20 + 40).
    EXPECT_EQ(list.vertices[2].position, qv::Vec2(40, 60));
    // The background colour is shared state; left yellow, it would affect whatever is drawn later.
    EXPECT_EQ(ZelmoGUI::BackgroundColor(), qv::Vec4(1));
}

}  // namespace
