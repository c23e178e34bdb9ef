/*
 * Maps game events to shake presets and plays them through one shared impulse source. Each
 * registered event ends in ApplyPreset, which writes the preset into the source, generates the
 * shake and asks for the vibration. A single cooldown flag covers all events, whichever preset
 * raised it.
 */
#include "game/gameplay/effects/EarthquakeController.h"

#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>

namespace Game {

EarthquakeController::EarthquakeController(qv::CameraImpulseSource& source, GameModel& model, const EarthquakeSettings& settings,
                                           IVibrationManager& vibration)
    : _source(source), _model(model), _settings(settings), _vibration(vibration) {
    RegisterEvent(GameEvents::FinalKick, _settings.FinalKickPreset);
    RegisterEvent(GameEvents::MultiplierReached, _settings.MultiplierPreset);
    RegisterEvent(GameEvents::WallCollided, _settings.MultiplierPreset);
    RegisterEvent(BigBossEvents::BattleFailed, _settings.BigBossPreset);
    RegisterEvent(BigBossEvents::BattleWin, _settings.BigBossPreset);
    RegisterEvent(BigBossEvents::Impact, _settings.ImpactPreset);
    AddListener(LevelEvents::Loaded, {this, &EarthquakeController::ClearCooldown});
    AddListener(LevelEvents::Restart, {this, &EarthquakeController::ClearCooldown});
}

void EarthquakeController::RegisterEvent(const Zelmo::ZelmoEvent<>& event, const EarthquakePreset& preset) {
    // The listener keeps a pointer, not a copy, so the preset must outlive it. The ones registered
    // here live in the settings, which this controller holds by reference.
    const EarthquakePreset* p = &preset;
    AddListener(event, {this, [this, p] { ApplyPreset(*p); }});
}

void EarthquakeController::ApplyPreset(const EarthquakePreset& preset) {
    // Leaves before the vibration as well, so a blocked event has no effect at all.
    if (_isCooldown) return;
    if (_model.LevelState != LevelState::Completed) {
        const float sustain = preset.CustomTimings ? preset.SustainTime : _settings.DefaultSustainTime;
        const float decay = preset.CustomTimings ? preset.DecayTime : _settings.DefaultDecayTime;
        _source.strength = preset.Amplitude;
        _source.frequency = preset.Frequency;
        // Our shake rises over the source's attack, then decays linearly: the sustain is folded into a longer decay.
        const float attack = std::max(0.0f, _source.attack);
        // With an attack of 0.05 and the default sustain of 0.1 and decay of 0.35, the shake lasts
        // 0.5 seconds.
        _source.duration = attack + sustain + decay;
        // Without Randomize the source keeps the seed it last had, which may come from an earlier
        // randomized shake.
        if (preset.Randomize) _source.seed = ++_nextSeed;
        _source.Owner().SetPosition(_model.CameraPosition);
        _source.Generate(1);
        if (preset.Cooldown) {
            _isCooldown = true;
            // The same sum as the shake's duration; change both together, or the block ends before
            // or after the shake.
            DelayedCall(attack + sustain + decay, [this] { ClearCooldown(); });
        }
    }
    // Stands outside the level state check, so a completed level still vibrates if the player's
    // setting allows it.
    if (_model.IsVibrationEnabled()) _vibration.PlayVibration(preset.Vibration);
}

qv::CameraImpulseSource& BuildEarthquakeSource(qv::Scene& scene, qv::GameObject* parent) {
    auto& object = parent ? parent->CreateChild("Earthquake") : scene.CreateObject("Earthquake");
    auto& source = object.AddComponent<qv::CameraImpulseSource>();
    // Wide enough that the distance to the camera, where the source is moved before each shake,
    // plays no part.
    source.radius = 1000;
    source.attack = 0.05f;  // a blow lands at once, with no click
    return source;
}

}  // namespace Game
