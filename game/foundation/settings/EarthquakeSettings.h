#pragma once
// Camera shakes: one preset for each moment that shakes the view.
#include "engine/serialization/Record.h"

#include <string>

namespace Game {

struct EarthquakePreset {
    bool Randomize = false;
    /// Ignores a shake that comes while one runs.
    bool Cooldown = false;
    /// Uses SustainTime and DecayTime over the defaults.
    bool CustomTimings = false;
    /// Name of the haptic cue played with the shake; empty plays none.
    std::string Vibration;
    float Amplitude = 0;
    float Frequency = 0;
    /// Seconds.
    float SustainTime = 0;
    /// Seconds.
    float DecayTime = 0;
    QV_FIELDS(EarthquakePreset, Randomize, Cooldown, CustomTimings, Vibration, Amplitude, Frequency, SustainTime, DecayTime);
};

struct EarthquakeSettings {
    /// Seconds.
    float DefaultSustainTime = 0.1f;
    /// Seconds.
    float DefaultDecayTime = 0.1f;
    EarthquakePreset FinalKickPreset;
    EarthquakePreset MultiplierPreset;
    EarthquakePreset BigBossPreset;
    EarthquakePreset ImpactPreset;
    QV_FIELDS(EarthquakeSettings, DefaultSustainTime, DefaultDecayTime, FinalKickPreset, MultiplierPreset, BigBossPreset, ImpactPreset);
};

}  // namespace Game
