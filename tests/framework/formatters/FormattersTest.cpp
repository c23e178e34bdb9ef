/*
 * Checks how amounts are rounded and turned into short texts. Rounding rules and formatter rules
 * are both lists tried from the top, and the first whose threshold the value reaches decides; if
 * none fits, the value passes unchanged. The texts come from composite formats with numbered
 * placeholders, which are also tested alone, including malformed ones and a comma-decimal locale.
 * Small whole numbers have a cache of ready-made strings.
 */
#include "framework/formatters/CompositeFormat.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/formatters/NumericStringExtensions.h"
#include "framework/formatters/RoundingRule.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

using namespace Zelmo;

namespace {

TEST(RoundingRule, CutsDownToTheFirstMatchingRule) {
    // Each rule is a threshold and a step, highest threshold first, since a 0 at the top would
    // catch everything above it. 12345 reaches 1000 and is cut to 123 * 100 = 12300, while -5
    // reaches neither rule.
    LongRoundingRule rule({{1000, 100}, {0, 1}});
    struct Case {
        int64_t value, expected;
    } cases[] = {{12345, 12300}, {999, 999}, {-5, -5}, {1000, 1000}, {1099, 1000}};
    for (auto c : cases) EXPECT_EQ(rule.Round(c.value), c.expected) << c.value;
    // A step of 0 cannot be divided by, and the answer is 0.
    EXPECT_EQ(LongRoundingRule({{0, 0}}).Round(500), 0);
    EXPECT_EQ(LongRoundingRule().Round(77), 77);
    EXPECT_EQ(IntRoundingRule({{100, 10}}).Round(INT32_MAX), 2147483640);
}

TEST(RoundingRule, LargeAmountsNeverRoundUp) {
    // A quotient above 2^24 is not held exactly by a float; the rule must still cut down.
    LongRoundingRule rule({{0, 10}});
    int64_t value = 167772175;  // quotient 16777217, which a float rounds to 16777216 or 16777218
    EXPECT_EQ(rule.Round(value), 167772170);
    int64_t huge = 9'000'000'000'000'000'123;
    EXPECT_EQ(rule.Round(huge), 9'000'000'000'000'000'120);
    EXPECT_LE(LongRoundingRule({{0, 7}}).Round(INT64_MAX), INT64_MAX);
    // INT64_MIN / -1 does not fit in 64 bits, so this pair must not reach a plain division; the
    // value comes back unchanged.
    EXPECT_EQ(LongRoundingRule({{INT64_MIN, -1}}).Round(INT64_MIN), INT64_MIN);
    EXPECT_THROW(LongRoundingRule({{0, 0}}).Validate("Prices.asset"), std::invalid_argument);
}

TEST(Formatter, ShortTextsFromTheFirstMatchingRule) {
    // A rule holds threshold, divisor and format. 12345 reaches 1000, is divided to 12.345 and
    // shown with at most one decimal as 12.3K.
    LongFormatter f({{1000000, 1000000, "{0:0.#}M"}, {1000, 1000, "{0:0.#}K"}});
    struct Case {
        int64_t value;
        const char* expected;
    } cases[] = {{1500, "1.5K"}, {999, "999"}, {1000, "1K"}, {2500000, "2.5M"}, {-42, "-42"}, {12345, "12.3K"},
                 // past a float's 24 bits the digits shown are still the balance's own
                 {INT64_MAX, "9223372036854.8M"}, {123456789012, "123456.8M"}};
    for (auto c : cases) EXPECT_EQ(f.Format(c.value), c.expected) << c.value;
    EXPECT_EQ(LongFormatter().Format(1234567), "1234567");
    EXPECT_THROW(LongFormatter({{0, 0, "{0}"}}).Validate("Gems.asset"), std::invalid_argument);
    // Only one value is passed to the format, so index 1 refers to nothing.
    EXPECT_THROW(LongFormatter({{0, 1, "{1}"}}).Validate("Gems.asset"), std::invalid_argument);
}

TEST(CompositeFormat, CustomNumericFormats) {
    struct Case {
        const char* format;
        FormatArg arg;
        const char* expected;
    } cases[] = {
        {"{0:00}", 5, "05"},          {"{0:00}", 123, "123"},     {"{0:0.0}", 2.25f, "2.2"},
        {"X{0:0.0}", 1.35f, "X1.4"},  {"{0:#.##}", 0.5f, ".5"},    {"{0:0.##}", 2.0f, "2"},
        {"{0:0.00}", -0.001f, "0.00"}, {"{0:0.0}", -1.25, "-1.2"}, {"{0}", 1.5f, "1.5"},
        {"{0}", 0.1f, "0.1"},         {"{0:0'%'}", 7, "7%"},       {"{{{0}}}", 3, "{3}"},
        {"{0:0.0}", 1e9f, "1000000000.0"}, {"{0:#0.0#}", 0.125, "0.12"},
    };
    // Exact halves go to the even digit: 2.25 gives 2.2 and 0.125 gives 0.12. The float 1.35f lies
    // slightly above 1.35, so it gives 1.4. A negative number that rounds to zero loses its sign.
    for (auto& c : cases) EXPECT_EQ(CompositeFormat::Format(c.format, {c.arg}), c.expected) << c.format;
    EXPECT_EQ(CompositeFormat::Format("{0:00}h:{1:00}m:{2:00}s", {1, 0, 9}), "01h:00m:09s");
    // In turn: an unclosed brace, a lone closing brace, an index that is not a number, an index
    // past the only argument, and an unclosed quote.
    for (const char* bad : {"{0", "}", "{x}", "{1}", "{0:'a}"})
        EXPECT_THROW(CompositeFormat::Format(bad, {1}), std::invalid_argument) << bad;
}

TEST(CompositeFormat, APointInEveryLanguage) {
    // A comma-decimal locale must not change the texts.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the returned text.
    std::string saved = old ? old : "C";
    // If neither locale is installed, the call changes nothing and the checks run under the
    // current one.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(CompositeFormat::Format("{0:0.0}", {1.5f}), "1.5");
    EXPECT_EQ(CompositeFormat::Format("{0}", {1.5f}), "1.5");
    // The locale belongs to the whole process, so it must be put back for the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(NumericStringExtensions, CachesSmallValues) {
    EXPECT_EQ(NumericStringExtensions::ToCachedString(42), "42");
    // Compares pointers, not characters: both calls must return the same stored text.
    EXPECT_EQ(NumericStringExtensions::CachedText(42), NumericStringExtensions::CachedText(42));
    EXPECT_EQ(NumericStringExtensions::CachedText(1000), nullptr);
    EXPECT_EQ(NumericStringExtensions::ToCachedString(1000), "1000");
    EXPECT_EQ(NumericStringExtensions::ToCachedString(-1), "-1");
    EXPECT_EQ(NumericStringExtensions::ToCachedString(0), "0");
    EXPECT_EQ(NumericStringExtensions::ToCachedString(999), "999");
}

}  // namespace
