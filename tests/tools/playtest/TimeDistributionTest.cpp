#include "tools/playtest/TimeDistribution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace qv::test {
namespace {

double Exact(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

TEST(TimeDistribution, PercentilesReadAsSortingEveryTimeWouldWithinTheBinWidth) {
    // Ticks of a fraction of a millisecond with a long tail of slow ones, as a drawn run has.
    std::mt19937 random(7);
    std::lognormal_distribution<double> times(std::log(0.4), 0.8);
    std::vector<double> all;
    TimeDistribution d;
    for (int i = 0; i < 20000; ++i) {
        all.push_back(times(random));
        d.Add(all.back());
    }
    for (double fraction : {0.0, 0.01, 0.5, 0.9, 0.99, 0.999, 1.0}) {
        const double exact = Exact(all, fraction);
        EXPECT_NEAR(d.Percentile(fraction), exact, exact * TimeDistribution::kRelativeError * 1.01) << fraction;
    }
    EXPECT_EQ(d.Max(), *std::max_element(all.begin(), all.end()));
    EXPECT_EQ(d.Count(), 20000);
}

TEST(TimeDistribution, EdgesAndClearing) {
    TimeDistribution d;
    EXPECT_EQ(d.Percentile(0.5), 0) << "empty";
    EXPECT_EQ(d.Max(), 0);
    d.Add(2.5);
    EXPECT_EQ(d.Percentile(0.5), 2.5) << "one time reads exactly: a percentile stays within what was seen";
    // Times beyond the bins share the end bins but keep the exact extremes.
    d.Add(0);
    d.Add(1e6);
    EXPECT_EQ(d.Percentile(0), 0);
    EXPECT_EQ(d.Percentile(1), 1e6);
    EXPECT_EQ(d.Max(), 1e6);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.Percentile(0.99), 0);
}

}  // namespace
}  // namespace qv::test
