/*
 * Drives two rotations: Update writes the hero's yaw to the outer object, while event handlers set
 * or tween the inner light's elevation. The character popup and monster upgrades turn between the
 * default and posing rotations; badge unlocks, restarts and loads set a rotation at once.
 */
#include "game/gameplay/level/SunController.h"

#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BadgesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"

namespace Game {

SunController::SunController(SunView& view, GameModel& model, const SunSettings& settings)
    : _view(view), _model(model), _settings(settings) {
    AddListener(GameEvents::CharacterPopupOpened, {this, &SunController::DefaultToPosingRotation});
    AddListener(GameEvents::CharacterPopupClosed, {this, &SunController::PosingToDefaultRotation});
    AddListener(LevelEvents::Restart, {this, &SunController::SetDefaultRotation});
    AddListener(LevelEvents::Loaded, {this, &SunController::SetDefaultRotation});
    AddListener(MonsterEvents::UpgradeStart, {this, &SunController::OnUpgradeStart});
    AddListener(MonsterEvents::UpgradeCompleted, {this, &SunController::OnUpgradeCompleted});
    AddListener(BadgesEvents::UnlockStart, {this, &SunController::SetBadgeRotation});
    AddListener(BadgesEvents::UnlockComplete, {this, &SunController::SetDefaultRotation});
}

void SunController::Update(float) {
    // Only the yaw is taken, so a tilt of the hero does not tip the light.
    const float yaw = qv::QuatToEuler(_model.HeroRotation).y;
    _view.Owner().SetLocalRotation(qv::EulerToQuat({0, yaw, 0}));
}

void SunController::OnUpgradeStart() {
    // The boss duel's upgrade screen keeps the arena's light.
    if (!_model.IsBossLevel()) DefaultToPosingRotation();
}

void SunController::OnUpgradeCompleted() {
    if (!_model.IsBossLevel()) PosingToDefaultRotation();
}

void SunController::RotateSun(qv::Quat from, qv::Quat to) {
    // A turn still running would keep writing the same rotation and fight the new one.
    StopAllRoutines();
    SunView* view = &_view;
    // The shorter way round: q and -q are the same rotation.
    if (glm::dot(from, to) < 0) to = -to;
    // A normalised linear blend: with both quaternions on the same side, the sum cannot shrink to
    // zero length halfway.
    StartRoutine(Zelmo::Tweener::Tween(_settings.ChangeAngleDuration, Zelmo::Easing::QuadInOut, [view, from, to](float t) {
        view->SetLocalRotation(glm::normalize(from * (1 - t) + to * t));
    }));
    // With no duration the end rotation is set here, without waiting for the tween.
    if (_settings.ChangeAngleDuration <= 0) SetRotation(to);
}

}  // namespace Game
