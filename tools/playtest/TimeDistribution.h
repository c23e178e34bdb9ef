#pragma once
// Times in milliseconds, kept as counts in fixed bins so that a measure over hundreds of levels costs the
// same few kilobytes as one over a minute: a run drawn for an hour must not grow by what it measures.
//
//     TimeDistribution ticks;
//     ticks.Add(0.42);
//     ticks.Percentile(0.99);   // within kRelativeError of the exact value; 0 while empty
//
// Bins widen geometrically from kSmallestMs, so every time keeps the same relative precision; times outside
// [kSmallestMs, kLargestMs] share the end bins. The smallest and the largest times are kept exactly (the first
// and the last rank read them), and no percentile reads outside them.
#include <cstdint>
#include <vector>

namespace qv {

class TimeDistribution {
public:
    static constexpr double kSmallestMs = 1e-3;
    static constexpr double kLargestMs = 6e4;
    /// A bin's width over its lower edge; a percentile reads the bin's middle, off by at most half of this.
    static constexpr double kRelativeError = 1e-3;

    void Add(double ms);
    void Clear();
    /// The time at rank ceil(fraction x count), as sorting every time would give, within kRelativeError.
    double Percentile(double fraction) const;
    double Max() const { return _count ? _max : 0.0; }
    int64_t Count() const { return _count; }

private:
    std::vector<uint32_t> _bins;  // allocated on the first time added
    int64_t _count = 0;
    double _min = 0, _max = 0;
};

}  // namespace qv
