#pragma once
// The phone's vibrator, felt through SDL's rumble: the first game controller or joystick that can rumble.
// Whether the phone has a vibrator is `haptics.vibrator`; a desktop without a rumbling device plays what a phone
// with one would, silently. Waveforms are played segment by segment by a routine.
//
// Lifetime: opens the input subsystem it needs and closes it on destruction.
#include "engine/routines/Routine.h"
#include "platform/Haptics.h"
#include "platform/ServiceLog.h"
#include "platform/ServicesConfig.h"

namespace qv {
class World;
}

namespace qv::platform {

class SdlHaptics final : public Haptics {
public:
    SdlHaptics(World& world, ServiceLog& log, const HapticsConfig& config);
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    /// The phone has a vibrator, as `haptics.vibrator` says; a rumbling device to feel it by is not needed.
    bool HasVibrator() const override;
    void OneShot(int64_t milliseconds, int amplitude = kDefaultAmplitude) override;
    void Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes) override;
    void Cancel() override;

private:
    Routine PlayWaveform(std::vector<int64_t> timings, std::vector<int> amplitudes);
    void Rumble(int64_t milliseconds, int amplitude);

    World& _world;
    ServiceLog& _log;
    const HapticsConfig& _config;
    bool _subsystem = false;
    void* _joystick = nullptr;  // SDL_Joystick, kept out of the header
    RoutineHandle _waveform;
};

}  // namespace qv::platform
