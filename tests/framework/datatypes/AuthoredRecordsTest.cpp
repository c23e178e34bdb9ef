/*
 * Reads one settings record from JSON, uses each kind of field to prove it was loaded, and writes
 * it back. A second test feeds broken values and checks that the error names the exact field, down
 * to the index in a list.
 */
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"
#include "framework/animation/Easing.h"
#include "framework/animation/TweenValues.h"
#include "framework/datatypes/FloatRange.h"
#include "framework/datatypes/IntRange.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/formatters/RoundingRule.h"

#include <gtest/gtest.h>

#include <string>

using namespace Zelmo;

// Outside the anonymous namespace: the record's name constant would be an unused internal variable.
struct AuthoredSettings {
    FloatRange speed;
    IntRange count;
    EasingType easing = EasingType::Linear;
    TweenTimingsValue timings;
    LongFormatter gems;
    LongRoundingRule prices;
    AnimationCurve pop;
    // The names listed here are the JSON keys, so renaming a field changes the authored format.
    QV_FIELDS(AuthoredSettings, speed, count, easing, timings, gems, prices, pop);
};

namespace {

TEST(AuthoredRecords, ReadAndWriteByFieldName) {
    auto json = qv::Json::Parse(R"({
        "speed": {"Min": 1.5, "Max": 3},
        "count": {"Min": 2, "Max": 9},
        "easing": "SlowBackOut",
        "timings": {"Duration": 0.35, "Delay": 0.1},
        "gems": {"_rules": [{"MinValue": 1000, "Divider": 1000, "Format": "{0:0.#}K"}]},
        "prices": {"_rules": [{"MinValue": 100, "Divider": 10}]},
        "pop": {"_keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}
    })", "ui.json");
    auto s = qv::FromJson<AuthoredSettings>(json, "ui.json");
    EXPECT_EQ(s.speed, (FloatRange{1.5f, 3}));
    EXPECT_EQ(s.count.Evaluate(1), 9);
    EXPECT_EQ(s.easing, EasingType::SlowBackOut);
    EXPECT_FLOAT_EQ(s.timings.Duration, 0.35f);
    // 2500 meets the rule's minimum of 1000, and 2500 / 1000 gives "2.5K".
    EXPECT_EQ(s.gems.Format(2500), "2.5K");
    // A divider of 10 rounds 1234 to the multiple 1230.
    EXPECT_EQ(s.prices.Round(1234), 1230);
    EXPECT_FLOAT_EQ(s.pop.Evaluate(1), 1);
    // The round trip must keep the rules themselves, so the copy is tested by formatting again.
    auto again = qv::FromJson<AuthoredSettings>(qv::ToJson(s), "copy");
    EXPECT_EQ(again.gems.Format(2500), "2.5K");
    EXPECT_EQ(again.easing, EasingType::SlowBackOut);
}

TEST(AuthoredRecords, BrokenRulesAreNamed) {
    // The rejected values are a zero or negative divider, a format index beyond the single
    // argument, an unknown easing name and key times that run backwards.
    struct Case {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"gems": {"_rules": [{"MinValue": 0, "Divider": 0, "Format": "{0}"}]}})", "gems._rules[0].Divider"},
        {R"({"gems": {"_rules": [{"MinValue": 0, "Divider": 1, "Format": "{1}"}]}})", "gems._rules[0].Format"},
        {R"({"prices": {"_rules": [{"MinValue": 0, "Divider": -3}]}})", "prices._rules[0].Divider"},
        {R"({"easing": "Wobbly"})", "easing"},
        {R"({"pop": {"_keys": [{"time": 1}, {"time": 0}]}})", "pop._keys"},
    };
    for (const auto& c : cases) {
        try {
            qv::FromJson<AuthoredSettings>(qv::Json::Parse(c.json, "ui.json"), "ui.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::exception& e) {
            // Only the path is looked for, so the rest of the message may change freely.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
