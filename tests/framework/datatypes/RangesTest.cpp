/*
 * Pins down the arithmetic of the range, size and weighted-list types at their edges: rounding,
 * clamping, overflow, zero width and equal seeds. Expected values are worked out by hand, except
 * for random draws, which are checked by repeatability, bounds or frequency.
 */
#include "framework/datatypes/FloatRange.h"
#include "framework/datatypes/IntRange.h"
#include "framework/datatypes/RandomProbabilityList.h"
#include "framework/datatypes/Size.h"
#include "framework/datatypes/SizeInt.h"
#include "framework/extensions/RandomExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using namespace Zelmo;

namespace {

TEST(IntRange, EvaluateRoundsHalvesToEvenAndDoesNotClamp) {
    IntRange r{0, 10};
    struct Case {
        float t;
        int expected;
    } cases[] = {{0.25f, 2}, {0.75f, 8}, {1.2f, 12}, {-0.1f, -1}, {0.35f, 4}};
    // On 0 to 10, 0.25 gives 2.5 and rounds to 2, while 0.35 gives 3.5 and rounds to 4. The
    // clamped form returns the unrounded float.
    for (auto c : cases) EXPECT_EQ(r.Evaluate(c.t), c.expected) << c.t;
    EXPECT_FLOAT_EQ(r.EvaluateClamped(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(r.EvaluateClamped(7), 10);
    EXPECT_EQ(r.Clamp(-3), 0);
    EXPECT_TRUE(r.Contains(10));
    EXPECT_FALSE(r.Contains(11));
    // The whole int range does not overflow its span.
    IntRange wide{INT32_MIN, INT32_MAX};
    // The span is 2^32 - 1, too large for a 32-bit int.
    EXPECT_FLOAT_EQ(wide.InverseLerp(INT32_MAX), 1.0f);
}

TEST(FloatRange, EvaluatesAndInvertsWithoutClamping) {
    FloatRange r{2, 6};
    // 2 + 4 * 1.5 = 8, beyond Max; the clamped form stops at 6.
    EXPECT_FLOAT_EQ(r.Evaluate(1.5f), 8);
    EXPECT_FLOAT_EQ(r.EvaluateClamped(1.5f), 6);
    EXPECT_FLOAT_EQ(r.InverseLerp(8), 1.5f);
    EXPECT_FLOAT_EQ(r.InverseLerpClamped(8), 1);
    EXPECT_FLOAT_EQ(r.Clamp(1), 2);
    FloatRange point{3, 3};
    // A range of zero width divides by zero, so callers must expect a non-finite result.
    EXPECT_FALSE(std::isfinite(point.InverseLerp(4)));
    EXPECT_FLOAT_EQ(point.Evaluate(0.7f), 3);
}

TEST(Ranges, SeedsReproduceDraws) {
    FloatRange f{-1, 1};
    IntRange i{0, 100};
    float a = f.GetRandomValue(7);
    int ia = i.GetRandomValue(7);
    EXPECT_EQ(f.GetRandomValue(7), a);
    EXPECT_EQ(i.GetRandomValue(7), ia);
    // Generators with equal seeds must stay in step over many draws. The lower end can occur, the
    // upper one can't.
    qv::Random g1(3), g2(3);
    for (int k = 0; k < 50; ++k) {
        float x = f.GetRandomValue(g1);
        EXPECT_EQ(x, f.GetRandomValue(g2));
        EXPECT_TRUE(x >= -1 && x < 1);
    }
}

TEST(RandomExtensions, NextIntEndsAreHalfAsLikely) {
    qv::Random g(11);
    int counts[3] = {};
    for (int k = 0; k < 40000; ++k) {
        int v = RandomExtensions::NextInt(g, 0, 2);
        ASSERT_TRUE(v >= 0 && v <= 2);
        ++counts[v];
    }
    // The same shares as rounding a uniform draw from 0 to 2. At 40000 draws the standard
    // deviation is about 0.0025, so the tolerance is wide.
    EXPECT_NEAR(counts[0] / 40000.0, 0.25, 0.02);
    EXPECT_NEAR(counts[1] / 40000.0, 0.50, 0.02);
    EXPECT_NEAR(counts[2] / 40000.0, 0.25, 0.02);
}

TEST(Size, EqualityProductsAndText) {
    EXPECT_EQ(Size(1, 2), Size(1, 2));
    EXPECT_NE(Size(1, 2), Size(2, 1));
    EXPECT_EQ(Size(2, 3) * 0.5f, Size(1, 1.5f));
    EXPECT_EQ(Size(1, 1.25f).ToString(), "Size[1.0, 1.2]");
    EXPECT_EQ(std::hash<Size>{}(Size(1, 2)), std::hash<Size>{}(Size(1, 2)));
    // Fractions are cut toward zero: 1.5 becomes 1 and -2.5 becomes -2.
    EXPECT_EQ(SizeInt(3, 5) * 0.5f, SizeInt(1, 2));
    EXPECT_EQ(SizeInt(3, 5) * -0.5f, SizeInt(-1, -2));
    EXPECT_EQ(SizeInt(3, 5) * 2, SizeInt(6, 10));
    // 2^20 * 2^12 = 2^32 does not fit, so the result stops at the int limits instead of wrapping.
    EXPECT_EQ(SizeInt(1 << 20, -(1 << 20)) * (1 << 12), SizeInt(INT32_MAX, INT32_MIN));
    EXPECT_EQ(SizeInt(3, -5).ToString(), "Size[3, -5]");
}

TEST(RandomProbabilityList, DrawsByCumulativeWeight) {
    RandomProbabilityList<std::string> list;
    list.Add("a", 1);
    list.Add("never", 0);
    list.Add("c", 3);
    EXPECT_FLOAT_EQ(list.CumulativeProbability, 4);
    struct Case {
        float draw;
        const char* expected;
    } cases[] = {{0, "a"}, {0.999f, "a"}, {1, "c"}, {3.9f, "c"}, {4, "c"}, {100, "c"}};
    // The weights give a the draws from 0 up to 1 and c those from 1 to 4. A draw on a boundary
    // goes to the next entry, and one at or past the total goes to the last.
    for (auto c : cases) EXPECT_EQ(list.GetValue(c.draw), c.expected) << c.draw;
    for (int k = 0; k < 200; ++k) EXPECT_NE(list.GetRandomValue(), "never");
    EXPECT_EQ(list.GetRandomValue(5), list.GetRandomValue(5));

    list.SetProbability("never", 2);
    EXPECT_FLOAT_EQ(list.CumulativeProbability, 6);
    // With its new weight the middle entry covers 1 to 3, which includes 1.5.
    EXPECT_EQ(list.GetValue(1.5f), "never");
    EXPECT_FLOAT_EQ(list.GetProbability("c"), 3);
    EXPECT_EQ(list[2], "c");
    EXPECT_THROW(list.GetProbability("z"), std::out_of_range);
    EXPECT_THROW(list[3], std::out_of_range);
    list.Clear();
    EXPECT_FLOAT_EQ(list.CumulativeProbability, 0);
    EXPECT_THROW(list.GetValue(0), std::out_of_range);
}

}  // namespace
