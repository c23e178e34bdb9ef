#pragma once
// Haptic patterns on the device vibrator, through the platform's haptics.
//
//     Game::AndroidVibrationManager vibration{haptics};     // by the container
//     vibration.PlayVibration(Game::VibrationType::Double); // 50 ms, 50 ms at 64
//
// Requests closer than MinIntervalSec (unscaled time, so slow motion and pauses do not matter) to the last
// one played are dropped: a burst of cues feels like one buzz, not a stutter. One-shots last ShotLength ms at
// their type's amplitude; waveforms alternate buzz and near-still segments (see the .cpp table). A system
// older than ModernSdkVersion takes no amplitudes: one-shots and patterns keep their timings at the device's
// own strength. A device with no vibrator is told once, with a warning, and every request then does nothing.
//
// Lifetime: holds the haptics by reference; they must outlive it.
#include "game/services/vibration/IVibrationManager.h"
#include "platform/DeviceSystem.h"
#include "platform/Haptics.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class AndroidVibrationManager final : public IVibrationManager {
public:
    /// Amplitudes, 1 to 255.
    static constexpr int LightAmplitude = 16;
    static constexpr int NormalAmplitude = 32;
    static constexpr int MediumAmplitude = 64;
    static constexpr int HeavyAmplitude = 128;
    /// The system interface level from which the vibrator takes amplitudes.
    static constexpr int ModernSdkVersion = 26;
    /// Milliseconds of a one-shot.
    static constexpr int64_t ShotLength = 25;
    /// Seconds of unscaled time below which a second request is dropped.
    static constexpr float MinIntervalSec = 0.05f;

    /// Reads the system's release once: below ModernSdkVersion patterns play without amplitudes.
    AndroidVibrationManager(qv::platform::Haptics& haptics, const qv::platform::DeviceSystem& device);

    void PlayVibration(VibrationType type) override;
    void StopAllVibrations();

    bool IsModernVibroAvailable() const { return _isModernVibroAvailable; }
    int DefaultAmplitude() const { return _defaultAmplitude; }

private:
    void OneShot(int64_t milliseconds, int amplitude);
    void Waveform(std::vector<int64_t> timings, int amplitude);
    void Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes);

    qv::platform::Haptics& _vibrator;
    bool _isModernVibroAvailable = true;
    bool _hasVibrator = true;
    int _defaultAmplitude = 1;
    std::optional<double> _lastTimeStamp;  // unscaled seconds of the last request played
};

}  // namespace Game
