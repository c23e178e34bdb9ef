/*
 * Pins down exact results of the multiplier text, float comparison and date helpers, above all at
 * their edges: ties, tolerances, changes of time zone and unreadable input.
 */
#include "game/foundation/utilities/DateTimeUtil.h"
#include "game/foundation/utilities/FloatCompareExtensions.h"
#include "game/foundation/utilities/MultiplierTextUtil.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::test {
namespace {

TEST(MultiplierTextUtilTest, RoundsTenthsHalfToEvenAndCachesTheCommonTexts) {
    // 1.25 is 12.5 tenths, a tie that goes to the even 12; 1.35 goes up to 14. Negative
    // multipliers are shown as zero.
    const std::pair<float, const char*> cases[] = {{0, "X0.0"},     {1.25f, "X1.2"}, {1.35f, "X1.4"}, {14.9f, "X14.9"},
                                                   {15, "X15.0"},   {20, "X20.0"},   {123.45f, "X123.4"}, {-1, "X0.0"}};
    for (auto [multiplier, text] : cases) EXPECT_EQ(MultiplierTextUtil::ToMultiplierString(multiplier), text) << multiplier;
    // Equal addresses show that the second call returned the cached string.
    EXPECT_EQ(&MultiplierTextUtil::ToMultiplierString(2.0f), &MultiplierTextUtil::ToMultiplierString(2.0f));
}

TEST(FloatCompareExtensionsTest, ComparesWithinTheTolerance) {
    using namespace FloatCompareExtensions;
    // The tolerance lies between 0.00005, which counts as equal, and 0.0002, which does not.
    EXPECT_TRUE(Equal(1.0f, 1.00005f));
    EXPECT_FALSE(Equal(1.0f, 1.0002f));
    EXPECT_TRUE(Greater(1.0002f, 1.0f));
    EXPECT_FALSE(Greater(1.00005f, 1.0f));
    EXPECT_TRUE(GreaterOrEqual(1.00005f, 1.0f));
    EXPECT_TRUE(Less(1.0f, 1.0002f));
    EXPECT_TRUE(LessOrEqual(1.0f, 0.99995f));
    EXPECT_FALSE(LessOrEqual(1.0f, 0.9f));
}

TEST(DateTimeUtilTest, SavedTextsAreUtcTicksAndBadTextsFallBackToNow) {
    const auto date = Zelmo::DateTime::FromCivil(2027, 1, 31, 18, 0, 0);
    const std::string text = DateTimeUtil::ToBinaryString(date);
    // The text is the tick count with bit 62 set; reading has to take that bit off again to give
    // back the same date.
    EXPECT_EQ(text, std::to_string(date.Ticks | (int64_t{1} << 62)));

    auto clock = qv::WallClock::Manual(1'800'000'000, 540);  // a zone nine hours east
    EXPECT_EQ(DateTimeUtil::ToDateTime(text, clock), date);
    clock.SetUtcOffsetMinutes(-300);  // a change of zone moves nothing
    EXPECT_EQ(DateTimeUtil::ToDateTime(text, clock), date);

    std::vector<std::string> errors;
    const int sink = qv::Log::AddSink([&](qv::LogLevel level, std::string_view line) {
        if (level == qv::LogLevel::Error) errors.emplace_back(line);
    });
    const auto now = DateTimeUtil::Now(clock);
    // Trailing letters are refused, and the last text is too large for 64 bits. Each bad text logs
    // one error, hence four.
    for (const char* bad : {"abc", "", "12x", "99999999999999999999"}) EXPECT_EQ(DateTimeUtil::ToDateTime(bad, clock), now) << bad;
    // The sink writes to the local `errors`, so it must go before that does.
    qv::Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "Cannot convert \"abc\" to DateTime.");
    // The clock's zone is still five hours west here, yet Now is plain UTC.
    EXPECT_EQ(now, Zelmo::DateTime{Zelmo::DateTime::UnixEpochTicks + int64_t{1'800'000'000} * Zelmo::DateTime::TicksPerSecond});
}

}  // namespace
}  // namespace Game::test
