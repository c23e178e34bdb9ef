/*
 * Turns win events into a confetti run: Fire places the view from the model's current state and
 * starts it with the level type's preset. The view's Started signal comes back here and goes out
 * as a game event.
 */
#include "game/gameplay/effects/ConfettiController.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

ConfettiController::ConfettiController(ConfettiView& view, GameModel& model, const ConfettiSettings& settings)
    : _view(view), _model(model), _settings(settings) {
    _view.Started.AddListener({this, &ConfettiController::OnStarted});
    AddListener(LevelEvents::Loaded, {this, &ConfettiController::Hide});
    AddListener(LevelEvents::Restart, {this, &ConfettiController::Hide});
    AddListener(GameEvents::BossBeaten, {this, &ConfettiController::Fire});
    AddListener(BigBossEvents::BattleWin, {this, &ConfettiController::Fire});
}

void ConfettiController::Fire() {
    const qv::Vec3 at = _model.BossPosition;
    // Takes the boss's place on the ground plane but drops its height, so the cannons stand at 0.
    _view.Owner().SetPosition({at.x, 0, at.z});
    // The last arena is asked for only when there is one; otherwise the view stays unrotated.
    _view.Owner().SetRotation(_model.ActiveArenasData.empty() ? qv::IdentityQuat() : _model.LastArenaTransformData().Rotation);
    _view.PlayEffects(_model.LevelType, _settings.GetPreset(_model.LevelType));
}

}  // namespace Game
