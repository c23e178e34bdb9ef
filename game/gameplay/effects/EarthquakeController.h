#pragma once
// Shakes the camera, and vibrates the phone, at the heavy moments of the finale: the kick, every wall, the
// boss duel's end and its impacts.
//
//     BindInstance(earthquakeSource);          // a qv::CameraImpulseSource in the scene (BuildEarthquakeSource)
//     BindController<EarthquakeController>();  // created at start, active for every level type
//
// A preset with Cooldown blocks every shake, and its vibration, until its envelope has run out or the level
// loads or restarts. Once the level is completed nothing shakes, yet the phone still vibrates.
//
// Lifetime: the shake is generated at the camera's position, so it is always felt in full; its timing is the
// world's scaled clock, so slow motion draws it out.
#include "engine/camera/CameraImpulse.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/gameplay/effects/EarthquakeSettings.h"
#include "game/services/vibration/IVibrationManager.h"

namespace Game {

class EarthquakeController : public Zelmo::Controller {
public:
    EarthquakeController(qv::CameraImpulseSource& source, GameModel& model, const EarthquakeSettings& settings, IVibrationManager& vibration);

    void ApplyPreset(const EarthquakePreset& preset);
    bool IsCoolingDown() const { return _isCooldown; }

private:
    void RegisterEvent(const Zelmo::ZelmoEvent<>& event, const EarthquakePreset& preset);
    template <class T>
    void RegisterEvent(const Zelmo::ZelmoEvent<T>& event, const EarthquakePreset& preset) {
        const EarthquakePreset* p = &preset;
        AddListener(event, Zelmo::Callback<>{this, [this, p] { ApplyPreset(*p); }});
    }
    void ClearCooldown() { _isCooldown = false; }

    qv::CameraImpulseSource& _source;
    GameModel& _model;
    const EarthquakeSettings& _settings;
    IVibrationManager& _vibration;
    bool _isCooldown = false;
    uint32_t _nextSeed = 1;
};

/// The impulse source the shakes start from, felt everywhere.
qv::CameraImpulseSource& BuildEarthquakeSource(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
