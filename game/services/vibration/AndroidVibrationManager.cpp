/*
 * Plays each vibration type as one buzz or a pattern on the device's haptics. The constructor
 * finds out once whether the system takes amplitudes and whether there is a vibrator;
 * PlayVibration relies on both, drops requests that come too early, and passes the rest to OneShot
 * or Waveform, which leave out the chosen amplitudes on older systems.
 */
#include "game/services/vibration/AndroidVibrationManager.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace Game {

AndroidVibrationManager::AndroidVibrationManager(qv::platform::Haptics& haptics, const qv::platform::DeviceSystem& device)
    : _vibrator(haptics) {
    const int sdkVersion = device.SystemVersion();
    _isModernVibroAvailable = sdkVersion >= ModernSdkVersion;
    // The device's own strength stands for "default"; below 2 it would be too faint to shift into a pattern.
    const int deviceDefault = _isModernVibroAvailable ? qv::platform::Haptics::kDefaultAmplitude : 0;
    // Never below 1, so the shift by 6 for the Double pattern gives at least 64; an older system
    // starts from 0 and ends up with 1 here.
    _defaultAmplitude = deviceDefault < 2 ? 1 : deviceDefault;
    qv::Log::Info("[AndroidVibrationManager] is initialized with SDK version: {}", sdkVersion);
    qv::Log::Info("[AndroidVibrationManager] Default amplitude: {}", _defaultAmplitude);
    _hasVibrator = _vibrator.HasVibrator();
    if (!_hasVibrator) qv::Log::Warning("[AndroidVibrationManager] this device has no vibrator: haptics stay silent");
}

void AndroidVibrationManager::PlayVibration(VibrationType type) {
    if (!_hasVibrator) return;
    const double now = qv::Time::UnscaledNow();
    // A dropped request leaves the time stamp alone, so a steady stream is thinned and not
    // silenced: of requests at 0, 0.03 and 0.06 s, the first and third play.
    if (_lastTimeStamp && now - *_lastTimeStamp < MinIntervalSec) return;
    _lastTimeStamp = now;
    switch (type) {
        case VibrationType::Light: OneShot(ShotLength, LightAmplitude); break;
        case VibrationType::Normal: OneShot(ShotLength, NormalAmplitude); break;
        case VibrationType::Medium: OneShot(ShotLength, MediumAmplitude); break;
        case VibrationType::Heavy: OneShot(ShotLength, HeavyAmplitude); break;
        case VibrationType::Double: Waveform({50, 50}, _defaultAmplitude << 6); break;
        case VibrationType::Triple: Waveform({50, 25, 50, 25, 50}, std::vector<int>{64, 1, 32, 1, 16}); break;
        // Timings and amplitudes pair up by position: 50 ms at 255, 25 ms at 1, 50 ms at 128, 25
        // ms at 1, 50 ms at 64, so each buzz is half as strong as the one before.
        case VibrationType::HeavyTriple: Waveform({50, 25, 50, 25, 50}, std::vector<int>{255, 1, 128, 1, 64}); break;
    }
}

void AndroidVibrationManager::StopAllVibrations() { _vibrator.Cancel(); }

void AndroidVibrationManager::OneShot(int64_t milliseconds, int amplitude) {
    if (_isModernVibroAvailable) _vibrator.OneShot(milliseconds, amplitude);
    else _vibrator.OneShot(milliseconds);
}

void AndroidVibrationManager::Waveform(std::vector<int64_t> timings, int amplitude) {
    std::vector<int> amplitudes(timings.size(), amplitude);
    Waveform(std::move(timings), std::move(amplitudes));
}

void AndroidVibrationManager::Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes) {
    // Keeps one amplitude for each timing while replacing the values.
    if (!_isModernVibroAvailable) amplitudes.assign(timings.size(), qv::platform::Haptics::kDefaultAmplitude);
    _vibrator.Waveform(std::move(timings), std::move(amplitudes));
}

}  // namespace Game
