#pragma once
// Camera shake (and the phone's vibration) at the heavy moments of the finale.
// Read from content/settings/EarthquakeSettings.json.
#include "engine/serialization/Record.h"
#include "game/services/vibration/VibrationType.h"

namespace Game {

struct EarthquakePreset {
    /// A new shake pattern every time, instead of the same one.
    bool Randomize = false;
    /// While this shake runs, every other shake (and its vibration) is skipped.
    bool Cooldown = false;
    /// Use SustainTime and DecayTime below instead of the settings' defaults.
    bool CustomTimings = false;
    VibrationType Vibration = VibrationType::Heavy;
    /// Metres of the largest camera offset; above ~1 the picture jumps rather than shakes.
    float Amplitude = 0.3f;
    /// Hertz of the wobble; below ~4 it sways, above ~30 it buzzes.
    float Frequency = 15;
    /// Seconds at full strength, then seconds dying away.
    float SustainTime = 0.1f;
    float DecayTime = 0.3f;
    QV_FIELDS(EarthquakePreset, Randomize, Cooldown, CustomTimings, Vibration, Amplitude, Frequency, SustainTime, DecayTime);

    void Check(qv::RecordReader& reader) const {
        reader.Require(Amplitude >= 0, "Amplitude", "must not be negative");
        reader.Require(Frequency > 0, "Frequency", "must be above 0");
        reader.Require(SustainTime >= 0 && DecayTime >= 0, "SustainTime", "times must not be negative");
    }
};

struct EarthquakeSettings {
    float DefaultSustainTime = 0.1f;
    float DefaultDecayTime = 0.35f;
    EarthquakePreset FinalKickPreset;
    EarthquakePreset MultiplierPreset;
    EarthquakePreset BigBossPreset;
    EarthquakePreset ImpactPreset;
    QV_FIELDS(EarthquakeSettings, DefaultSustainTime, DefaultDecayTime, FinalKickPreset, MultiplierPreset, BigBossPreset, ImpactPreset);

    void Check(qv::RecordReader& reader) const {
        reader.Require(DefaultSustainTime >= 0 && DefaultDecayTime >= 0, "DefaultSustainTime", "times must not be negative");
    }
};

}  // namespace Game
