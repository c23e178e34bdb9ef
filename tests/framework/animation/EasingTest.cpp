/*
 * Checks easing functions as plain functions of progress, either called by name or looked up by
 * type, and the interpolation built on them. No state is shared, so the tests can run in any
 * order.
 */
#include "framework/animation/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelmo;

namespace {

// The loop covers types 0 to 33, and 34 is used below as the first unknown one, so both change
// when a type is added.
constexpr int kCount = 34;

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        auto f = Easing::GetEasingMethod(static_cast<EasingType>(i));
        EXPECT_NEAR(f(0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(f(1.0f), 1.0f, 1e-5f);
    }
    // The Expo ends are exact, not the formula's 2^-10.
    EXPECT_EQ(Easing::ExpoIn(0), 0.0f);
    EXPECT_EQ(Easing::ExpoOut(1), 1.0f);
    EXPECT_EQ(Easing::ExpoInOut(0), 0.0f);
    EXPECT_EQ(Easing::ExpoInOut(1), 1.0f);
}

TEST(Easing, KnownValues) {
    struct Case {
        float (*f)(float);
        float p, expected;
    } cases[] = {
        {Easing::QuadInOut, 0.5f, 0.5f},     {Easing::BounceInOut, 0.5f, 0.5f}, {Easing::BackIn, 0.5f, -0.375f},
        {Easing::SlowBackIn, 0.5f, -0.25f},  {Easing::BackOut, 0.5f, 1.375f},   {Easing::SlowBackOut, 0.5f, 1.25f},
        {Easing::BounceOut, 0.5f, 0.71875f}, {Easing::QuadIn, 2.0f, 4.0f},      {Easing::Linear, -1.0f, -1.0f},
        {Easing::CubicInOut, 0.25f, 0.0625f}, {Easing::SineInOut, 0.5f, 0.5f},  {Easing::CircInOut, 0.5f, 0.5f},
    };
    // The Out curves mirror the In ones: BackOut gives 1 - (-0.375) = 1.375. Progress 2 and -1
    // show that inputs are not clamped.
    for (auto& c : cases) EXPECT_NEAR(c.f(c.p), c.expected, 1e-5f) << "p=" << c.p << " expected " << c.expected;
}

TEST(Easing, CurveAndUnknownTypesAreLinear) {
    for (int type : {1, 34, 1000, -1}) {
        auto f = Easing::GetEasingMethod(static_cast<EasingType>(type));
        EXPECT_EQ(f(0.3f), 0.3f) << type;
        EXPECT_EQ(f(1.7f), 1.7f) << type;
    }
    EXPECT_EQ(Easing::GetEasingMethod(EasingType::QuadIn)(0.5f), 0.25f);
}

TEST(Easing, InterpolateIsUnclampedAndUncheckedInTime) {
    EXPECT_FLOAT_EQ(Easing::Interpolate(10, 20, 0.5f, 1, Easing::Linear), 15);
    EXPECT_FLOAT_EQ(Easing::Interpolate(10, 20, 2, 1, Easing::Linear), 30);
    // The progress is 0 / 0 here, so callers must pass a total time other than zero.
    EXPECT_TRUE(std::isnan(Easing::Interpolate(10, 20, 0, 0, Easing::Linear)));
}

}  // namespace
