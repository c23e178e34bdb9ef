/*
 * Bends the world clock for a short time and brings it back. An event or a direct call starts Run
 * as a routine, which writes the time scale, and on request the physics step, through Apply at
 * each step of its fades. Reset can cut in at any moment and restores both values.
 */
#include "game/gameplay/finale/SlowMoController.h"

#include "engine/scene/World.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {
namespace {

qv::Clock& WorldClock() { return qv::World::Current().GetClock(); }

// With scale 0.5 and physics scaled, the step becomes 0.5 / 60, about 0.0083 seconds; otherwise
// the step is left alone.
void Apply(float scale, bool scalesPhysics) {
    WorldClock().SetScale(scale);
    if (scalesPhysics) WorldClock().SetFixedDelta(scale * SlowMoController::kBaseFixedDelta);
}

}  // namespace

SlowMoController::SlowMoController(const SlowMoSettings& settings) : _settings(settings) {
    AddListener(LevelEvents::Restart, {this, &SlowMoController::Reset});
    AddListener(LevelEvents::Next, {this, &SlowMoController::Reset});
    AddListener(LevelEvents::Loaded, {this, &SlowMoController::Reset});
    RegisterPreset(GameEvents::LastWallBroken, _settings.WallPreset);
}

// The listener keeps a pointer, not a copy, so the preset must outlive this controller's
// listeners; its values are read when the event fires.
void SlowMoController::RegisterPreset(const Zelmo::ZelmoEvent<>& event, const SlowMoPreset& preset) {
    const SlowMoPreset* p = &preset;
    AddListener(event, {this, [this, p] { StartSlowMo(*p); }});
}

void SlowMoController::StartSlowMo(const SlowMoPreset& preset) { StartRoutine(Run(preset)); }

void SlowMoController::Reset() {
    // Comes first, so that no run is left to slow the clock again after the reset.
    StopAllRoutines();
    WorldClock().SetScale(1);
    ResetFixedDeltaTime();
}

void SlowMoController::ResetFixedDeltaTime() { WorldClock().SetFixedDelta(kBaseFixedDelta); }

// Takes the preset by value: the routine outlives the call that starts it.
qv::Routine SlowMoController::Run(SlowMoPreset preset) {
    if (preset.Delay > 0) co_await qv::Seconds(preset.Delay);
    const float low = preset.TimeScale;
    const bool physics = preset.IsPhysicsScaled;
    co_await Zelmo::Tweener::TweenUnscaled(preset.FadeInTime, Zelmo::Easing::QuadOut,
                                           [low, physics](float e) { Apply(1 + qv::Clamp01(e) * (low - 1), physics); });
    // A zero-length fade makes no call: the hold must still be slow.
    Apply(low, physics);
    if (preset.IdleTime > 0) co_await qv::RealSeconds(preset.IdleTime);
    // Mirrors the fade in: with low at 0.2, halfway gives 0.2 + 0.5 * 0.8 = 0.6.
    co_await Zelmo::Tweener::TweenUnscaled(preset.FadeOutTime, Zelmo::Easing::SineIn,
                                           [low, physics](float e) { Apply(low + qv::Clamp01(e) * (1 - low), physics); });
    // Ends at exactly normal speed, even when the fade out has zero length and makes no call.
    WorldClock().SetScale(1);
    ResetFixedDeltaTime();
}

}  // namespace Game
