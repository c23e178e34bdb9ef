#pragma once
// The device vibrator.
//
//     if (haptics.HasVibrator()) haptics.OneShot(25, 128);
//     haptics.Waveform({0, 25, 50, 25}, {0, 255, 0, 255});
//
// Amplitudes are 1 to 255, or kDefaultAmplitude for the device's own strength; out-of-range values are clamped.
// A device without a vibrator plays nothing, and that is not an error.
#include <cstdint>
#include <vector>

namespace qv::platform {

class Haptics {
public:
    static constexpr int kDefaultAmplitude = -1;

    virtual ~Haptics() = default;
    virtual bool HasVibrator() const = 0;
    /// Vibrates for `milliseconds` (clamped to 0 to 10 000).
    virtual void OneShot(int64_t milliseconds, int amplitude = kDefaultAmplitude) = 0;
    /// Alternating segments: `timings[i]` milliseconds at `amplitudes[i]` (0 is still). Extra entries of the
    /// longer list are ignored. Plays once.
    virtual void Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes) = 0;
    virtual void Cancel() = 0;
};

}  // namespace qv::platform
