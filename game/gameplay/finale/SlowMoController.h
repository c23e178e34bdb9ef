#pragma once
// Slow motion at dramatic moments: the game slows to a preset's time scale, holds, and speeds up again.
// One preset is registered: GameEvents::LastWallBroken plays SlowMoSettings::WallPreset.
//
//     BindController<SlowMoController>();   // created at start, active for every level type
//     slowMo.StartSlowMo(preset);            // also directly
//
// The fades and the hold run in real time, so the slow motion does not slow itself; the optional delay runs in
// scaled time. With IsPhysicsScaled the physics step shrinks with the time scale, so physics keeps its pace in
// real time. LevelEvents Restart, Next and Loaded jump back to normal speed at once. A second event while one
// runs starts a second run beside it; the later writer wins each tick.
//
// Lifetime: writes the world clock's time scale and physics step; every run is a routine of this controller.
#include "framework/core/Controller.h"
#include "framework/core/ZelmoEvent.h"
#include "game/foundation/settings/PresentationSettings.h"

namespace Game {

class SlowMoController : public Zelmo::Controller {
public:
    /// Seconds of one physics step at normal speed: one tick.
    static constexpr float kBaseFixedDelta = 1.0f / 60.0f;

    explicit SlowMoController(const SlowMoSettings& settings);

    void RegisterPreset(const Zelmo::ZelmoEvent<>& event, const SlowMoPreset& preset);
    void StartSlowMo(const SlowMoPreset& preset);
    void Reset();
    static void ResetFixedDeltaTime();

private:
    static qv::Routine Run(SlowMoPreset preset);

    const SlowMoSettings& _settings;
};

}  // namespace Game
