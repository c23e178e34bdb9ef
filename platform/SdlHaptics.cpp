/*
 * Turns vibration requests into rumble on one device, picked at construction. OneShot, Waveform
 * and Cancel each write to the log, then stop the running waveform routine, so a new request
 * replaces the old one instead of mixing with it. Waveform hands its segments to a routine on the
 * world's scheduler, which calls Rumble for each segment that is not a pause. Rumble is where
 * strength and duration are brought into SDL's range.
 */
#include "platform/SdlHaptics.h"

#include "engine/scene/World.h"

#include <SDL.h>

#include <algorithm>

namespace qv::platform {

namespace {
constexpr int64_t kMaxMilliseconds = 10000;
/// The strength of kDefaultAmplitude, of 255.
constexpr int kDeviceAmplitude = 160;
}  // namespace

SdlHaptics::SdlHaptics(World& world, ServiceLog& log, const HapticsConfig& config)
    : _world(world), _log(log), _config(config) {
    _subsystem = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!_subsystem) return;
    for (int i = 0; i < SDL_NumJoysticks() && !_joystick; ++i) {
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (!joystick) continue;
        if (SDL_JoystickHasRumble(joystick) == SDL_TRUE) _joystick = joystick;
        else SDL_JoystickClose(joystick);
    }
}

// The routine stops first because it would otherwise resume on a destroyed object; the joystick
// closes before the subsystem that serves it quits.
SdlHaptics::~SdlHaptics() {
    _waveform.Stop();
    if (_joystick) SDL_JoystickClose(static_cast<SDL_Joystick*>(_joystick));
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool SdlHaptics::HasVibrator() const { return _config.vibrator; }

void SdlHaptics::Rumble(int64_t milliseconds, int amplitude) {
    if (!HasVibrator() || !_joystick) return;
    const int strength = amplitude == kDefaultAmplitude ? kDeviceAmplitude : std::clamp(amplitude, 0, 255);
    // Multiplying by 257 spreads 0 to 255 over the full 16-bit range: 255 becomes 65535, and the
    // default strength of 160 becomes 41120.
    const auto motor = static_cast<Uint16>(strength * 257);
    const auto ms = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, kMaxMilliseconds));
    SDL_JoystickRumble(static_cast<SDL_Joystick*>(_joystick), motor, motor, ms);
}

void SdlHaptics::OneShot(int64_t milliseconds, int amplitude) {
    _log.Write("haptics", "OneShot",
               Json(Json::ObjectType{{"milliseconds", Json(milliseconds)}, {"amplitude", Json(amplitude)}}));
    _waveform.Stop();
    Rumble(milliseconds, amplitude);
}

void SdlHaptics::Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes) {
    Json t = Json::Array(), a = Json::Array();
    for (auto v : timings) t.Push(Json(v));
    for (auto v : amplitudes) a.Push(Json(v));
    _log.Write("haptics", "Waveform", Json(Json::ObjectType{{"timings", t}, {"amplitudes", a}}));
    _waveform.Stop();
    if (!HasVibrator()) return;
    _waveform = _world.Routines().Start(PlayWaveform(std::move(timings), std::move(amplitudes)), nullptr,
                                        "haptics.waveform");
}

Routine SdlHaptics::PlayWaveform(std::vector<int64_t> timings, std::vector<int> amplitudes) {
    const size_t count = std::min(timings.size(), amplitudes.size());
    for (size_t i = 0; i < count; ++i) {
        const int64_t ms = std::clamp<int64_t>(timings[i], 0, kMaxMilliseconds);
        // A zero amplitude is a pause: timings 100, 50, 200 with amplitudes 255, 0, 128 rumble for
        // 100 ms, rest for 50 ms, then rumble for 200 ms at about half strength.
        if (amplitudes[i] != 0) Rumble(ms, amplitudes[i]);
        if (ms > 0) co_await RealSeconds(static_cast<double>(ms) / 1000.0);
    }
}

void SdlHaptics::Cancel() {
    _log.Write("haptics", "Cancel");
    _waveform.Stop();
    // Stopping the routine only prevents further segments; the one already sent runs on for its
    // own duration until a zero strength replaces it.
    if (_joystick) SDL_JoystickRumble(static_cast<SDL_Joystick*>(_joystick), 0, 0, 0);
}

}  // namespace qv::platform
