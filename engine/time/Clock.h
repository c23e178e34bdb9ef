#pragma once
// Game time. The world moves in ticks of kTickSeconds whatever the display does; clocks are double.
//
// Scaled time is the tick times the time scale (slow motion changes it); unscaled time is the plain tick.
// The physics step's length (FixedDelta) and the time scale change at run time.
//
//     float dt = qv::Time::Delta();       // scaled seconds of this tick
//     qv::Time::SetScale(0.3f);           // slow motion
#include <cstdint>

namespace qv {

inline constexpr double kTickSeconds = 1.0 / 60.0;

class Clock {
public:
    /// Advances one tick: called by the world at the start of its tick.
    void BeginTick();

    double TimeSeconds() const { return _time; }
    double UnscaledTimeSeconds() const { return _unscaledTime; }
    float Delta() const { return _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    float Scale() const { return _scale; }
    /// Negative or non-finite scales are treated as 0 (a frozen world).
    void SetScale(float scale);
    float FixedDelta() const { return _fixedDelta; }
    /// Seconds of one physics step. Values below 1/1000 s are raised to it: a smaller step would stall the tick.
    void SetFixedDelta(float seconds);
    double FixedTimeSeconds() const { return _fixedTime; }
    void AdvanceFixed(float seconds) { _fixedTime += seconds; }
    uint64_t TickCount() const { return _ticks; }

private:
    double _time = 0, _unscaledTime = 0, _fixedTime = 0;
    float _delta = 0, _unscaledDelta = 0;
    float _scale = 1;
    float _fixedDelta = 1.0f / 50.0f;
    uint64_t _ticks = 0;
};

/// Reads the current world's clock.
namespace Time {
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
float Scale();
void SetScale(float scale);
uint64_t TickCount();
}  // namespace Time

}  // namespace qv
