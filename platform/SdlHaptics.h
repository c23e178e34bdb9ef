#pragma once
// The vibrator through SDL's rumble: the first game controller or joystick that can rumble. With none, or
// with `haptics.vibrator` false, every call does nothing. Waveforms are played segment by segment by a routine.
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

    /// The device says it has a vibrator and one was found to drive; a false config hides it either way.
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
