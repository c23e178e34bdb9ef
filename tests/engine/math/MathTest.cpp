/*
 * Pins the random streams, the ranges of the draws, and the rounding, casting and angle helpers at
 * their edges. Most checks run over small tables of input and expected output, with the extremes
 * of each type among them.
 */
#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace qv;

// Replays and saved runs depend on these exact numbers: a change to the generator or its seeding must fail here,
// not show up as a different level on another platform.
TEST(Random, StreamsArePinnedForSmallAndLargeSeeds) {
    struct Case {
        uint64_t seed;
        uint64_t first[3];
    };
    const Case cases[] = {
        {0, {0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull, 0x1a5f849d4933e6e0ull}},
        {1, {0xb3f2af6d0fc710c5ull, 0x853b559647364ceaull, 0x92f89756082a4514ull}},
        {UINT64_MAX, {0x8f5520d52a7ead08ull, 0xc476a018caa1802dull, 0x81de31c0d260469eull}},
    };
    for (const auto& c : cases) {
        Random random(c.seed);
        for (uint64_t expected : c.first) EXPECT_EQ(random.NextU64(), expected) << "seed " << c.seed;
        // Three numbers have been drawn by now, so getting the first one again shows that seeding
        // discards all earlier progress.
        random.Seed(c.seed);
        EXPECT_EQ(random.NextU64(), c.first[0]) << "re-seeding restarts the stream";
    }
}

TEST(Random, DrawsStayInsideTheirRanges) {
    Random random(7);
    // The range checks alone would pass a generator that never reached its ends, so both ends have
    // to turn up: -3, and 3 as the last value below the exclusive 4.
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 20000; ++i) {
        double d = random.NextDouble();
        ASSERT_TRUE(d >= 0.0 && d < 1.0) << d;
        float f = random.Range(-2.0f, 3.0f);
        ASSERT_TRUE(f >= -2.0f && f <= 3.0f) << f;
        int n = random.RangeInt(-3, 4);
        ASSERT_TRUE(n >= -3 && n < 4) << n;
        sawMin |= n == -3;
        sawLast |= n == 3;
        // The width of this range does not fit in an int, so computing it as max - min in int
        // would overflow.
        int wide = random.RangeInt(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_TRUE(sawMin && sawLast) << "both ends of an integer range are drawn";
    EXPECT_EQ(random.RangeInt(5, 5), 5) << "an empty range gives its minimum";
    // A reversed range counts as empty too and gives its first argument.
    EXPECT_EQ(random.RangeInt(5, -5), 5);
}

TEST(Math, HalvesRoundToEvenAndCastsSaturate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int rounded;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond int clamp to its
    // limits, infinities included, and NaN becomes 0.
    const Case cases[] = {{0.5, 0},       {1.5, 2},          {2.5, 2},         {-0.5, 0},     {-1.5, -2},
                          {-2.5, -2},     {2.4999, 2},       {1e12, INT_MAX},  {-1e12, INT_MIN}, {inf, INT_MAX},
                          {-inf, INT_MIN}, {nan, 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    EXPECT_EQ(RoundToLong(1e30), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(RoundToLong(-1e30), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SaturatingCast<uint8_t>(300.0), 255);
    EXPECT_EQ(SaturatingCast<uint8_t>(-4.0), 0);
    EXPECT_EQ(SaturatingCast<int>(-7.9), -7) << "within range a cast truncates";
}

TEST(Math, AnglesReadBackInZeroTo360) {
    // 725 loses two turns and gives 5, and -90 gains one and gives 270. Adding 360 to -1e-6 rounds
    // to exactly 360 in float, which is outside the half-open range, so that case has to come back
    // as 0.
    const float cases[][2] = {{0, 0}, {360, 0}, {-90, 270}, {725, 5}, {-720, 0}, {359.5f, 359.5f}, {-1e-6f, 0}};
    for (const auto& c : cases) {
        float r = Repeat360(c[0]);
        EXPECT_TRUE(r >= 0.0f && r < 360.0f) << c[0] << " gave " << r;
        EXPECT_NEAR(r, c[1], 1e-3f) << c[0];
    }
}
