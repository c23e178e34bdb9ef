/*
 * Counts times in geometrically spaced bins and reads percentiles back by walking the counts up to
 * a rank. Memory stays fixed after the first time added, and the exact extremes are tracked beside
 * the bins to bound each answer.
 */
#include "tools/playtest/TimeDistribution.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Each bin's upper edge is 1.002 times its lower one, so the geometric middle is within about 0.1%
// of either.
const double kLogStep = std::log1p(2 * TimeDistribution::kRelativeError);
const size_t kBinCount =
    static_cast<size_t>(std::ceil(std::log(TimeDistribution::kLargestMs / TimeDistribution::kSmallestMs) / kLogStep)) + 1;

size_t BinOf(double ms) {
    if (!(ms > TimeDistribution::kSmallestMs)) return 0;  // also NaN
    const double bin = std::floor(std::log(ms / TimeDistribution::kSmallestMs) / kLogStep);
    return std::min(static_cast<size_t>(bin), kBinCount - 1);
}

/// The geometric middle of a bin.
double MiddleOf(size_t bin) { return TimeDistribution::kSmallestMs * std::exp((static_cast<double>(bin) + 0.5) * kLogStep); }

}  // namespace

void TimeDistribution::Add(double ms) {
    if (_bins.empty()) _bins.assign(kBinCount, 0);
    uint32_t& bin = _bins[BinOf(ms)];
    // Stops at the maximum instead of wrapping to zero.
    if (bin < UINT32_MAX) ++bin;
    _min = _count ? std::min(_min, ms) : ms;
    _max = _count ? std::max(_max, ms) : ms;
    ++_count;
}

void TimeDistribution::Clear() {
    _bins.clear();
    _bins.shrink_to_fit();
    _count = 0;
    _min = _max = 0;
}

double TimeDistribution::Percentile(double fraction) const {
    if (_count == 0) return 0;
    // With 5 times, fraction 0.5 gives ceil(2.5), rank 3; the clamp keeps fraction 0 at rank 1.
    const auto rank = std::clamp<int64_t>(static_cast<int64_t>(std::ceil(fraction * static_cast<double>(_count))), 1, _count);
    if (rank == 1) return _min;
    if (rank == _count) return _max;
    int64_t seen = 0;
    for (size_t bin = 0; bin < _bins.size(); ++bin) {
        seen += _bins[bin];
        if (seen >= rank) return std::clamp(MiddleOf(bin), _min, _max);
    }
    return _max;
}

}  // namespace qv
