/*
 * Turns game events into two things: the framing that leads, passed on to the view, and the
 * position of the pointer the framings follow. The pointer has two writers. UpdateFixed places it
 * on every fixed tick while the framing is Flying, Wall or Running, and Glide moves it over a set
 * time for the arena, the boss and the return to the road. A glide therefore needs a framing that
 * UpdateFixed leaves alone, or the two overwrite each other. Reset returns pointer, offsets and
 * framing to their starting state before a level is played.
 */
#include "game/gameplay/cameras/CameraController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "framework/core/ContextBase.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"

#include <algorithm>

namespace Game {

CameraController::CameraController(CameraView& view, GameModel& model, CameraSettings& settings, RoadService& road)
    : _view(view), _model(model), _settings(settings), _road(road) {
    using T = GameCameraType;
    using L = LevelType;
    RegisterEvent(LevelEvents::Started, T::Running);
    RegisterEvent(GameEvents::LastWallBroken, T::Wall);
    RegisterEvent(GameEvents::BossFalling, T::Flying);
    RegisterEvent(BattleEvents::Win, T::PowerKick);
    RegisterEvent(BattleEvents::Failed, T::Failed);
    RegisterEvent(GameEvents::CharacterPopupClosed, T::Idle);
    // Gym levels have no row for ArenaReached or UpgradeCompleted; ApplyGymCamera listens to both
    // and picks their framing from the arenas left.
    RegisterEvent(GameEvents::ArenaReached, T::Battle, {L::Regular, L::Creative});
    RegisterEvent(GameEvents::FinalKick, T::Flying, {L::Regular, L::Creative, L::Gym});
    RegisterEvent(MonsterEvents::UpgradeStart, T::MonstersUpgrade, {L::Regular, L::Bonus, L::Gym});
    RegisterEvent(MonsterEvents::UpgradeCompleted, T::Battle, {L::Regular});
    RegisterEvent(MonsterEvents::UpgradeCompleted, T::Chest, {L::Bonus});
    RegisterEvent(MonsterEvents::UpgradeCompleted, T::BigBoss, {L::Boss});
    RegisterEvent(GameEvents::ArenaReached, T::Chest, {L::Bonus});
    RegisterEvent(BonusEvents::ChestOpened, T::ChestOpened, {L::Bonus});
    RegisterEvent(GameEvents::ArenaReached, T::BigBoss, {L::Boss});
    RegisterEvent(BigBossEvents::BattleWin, T::BigBossFinish);
    RegisterEvent(BigBossEvents::BattleMiddle, T::BigBossMiddle);

    AddListener(GameEvents::ArenaReached, {this, &CameraController::OnArenaReached});
    AddListener(BattleEvents::Win, {this, &CameraController::OnBossFocus});
    AddListener(LevelEvents::Restart, {this, &CameraController::Reset});
    AddListener(LevelEvents::Loaded, {this, &CameraController::Reset});
    AddListener(LevelEvents::Revive, {this, &CameraController::OnRevive});
    AddListener(MonsterEvents::Growth, {this, &CameraController::OnGrowth});
    AddListener(BigBossEvents::BattleFailed, {this, &CameraController::OnBigBossBattleFailed});
    AddListener(GameEvents::CharacterPopupOpened, {this, &CameraController::OnCharacterPopupOpened});
    AddListener(BattleEvents::GymArenaWin, {this, &CameraController::OnGymArenaWin});
    AddListener(MonsterEvents::UpgradeCompleted, {this, &CameraController::ApplyGymCamera});
}

void CameraController::RegisterEvent(const Zelmo::ZelmoEvent<>& event, GameCameraType type) {
    AddListener(event, Zelmo::Callback<>(this, [this, type] { ChangeCamera(type); }));
}

void CameraController::RegisterEvent(const Zelmo::ZelmoEvent<>& event, GameCameraType type, std::vector<LevelType> levelTypes) {
    // The level type is read when the event fires, not when the row is registered, so one table
    // serves each level that is loaded later. A level type outside the list leaves the framing as
    // it is.
    AddListener(event, Zelmo::Callback<>(this, [this, type, levelTypes] {
                    for (LevelType level : levelTypes)
                        if (_model.LevelType == level) ChangeCamera(type);
                }));
}

void CameraController::ChangeCamera(GameCameraType type) {
    _currentCamera = type;
    _view.ChangeCamera(type);
}

float CameraController::FixedDelta() const {
    // Without a context there is no world clock to ask, so the engine's nominal tick length stands
    // in.
    if (Zelmo::ContextBase* context = Context()) return context->Owner().GetWorld().GetClock().FixedDelta();
    return static_cast<float>(qv::kTickSeconds);
}

void CameraController::UpdateFixed() {
    qv::GameObject* pointer = _view.Pointer();
    if (pointer) {
        // The position is copied without easing, so the pointer sits exactly on the boss at each
        // tick; its rotation stays as it was last set.
        if (_currentCamera == GameCameraType::Flying || _currentCamera == GameCameraType::Wall) {
            pointer->SetPosition(_model.BossPosition);
        } else if (_currentCamera == GameCameraType::Running && _road.Length() > 0) {
            const float target = _model.HeroOffsetX * _settings.OffsetScale;
            // Closes a share of the remaining gap each tick: at a speed of 5 and a tick of 0.02 s
            // that is a tenth, so a gap of 1 m becomes 0.9 m, then 0.81 m. The clamp keeps a large
            // speed or a long tick from overshooting the target.
            _offset.x += (target - _offset.x) * qv::Clamp01(_settings.OffsetLerpSpeed * FixedDelta());
            _road.Travel(*pointer, _model.HeroDistance, _offset, qv::Vec3(0));
            pointer->SetRotation(_model.HeroRotation);
            if (_model.IsBossLevel()) UpdateFollowOffset();
        }
    }
    // Published on each fixed tick whichever framing leads, so readers of the model need no access
    // to the view.
    if (qv::Camera* camera = _view.Camera()) _model.CameraPosition = camera->Owner().Position();
}

void CameraController::UpdateFollowOffset() {
    // Growth is clamped, then squared by the easing, so the camera pulls away slowly at first: a
    // growth of 0.5 gives 0.25, a quarter of the way from the minimum to the maximum offset.
    const float t = Zelmo::Easing::QuadIn(qv::Clamp01(_growth));
    const qv::Vec3 min = ToVec3(_settings.FollowMinOffset), max = ToVec3(_settings.FollowMaxOffset);
    const qv::Vec3 target = min + (max - min) * t;
    _followOffset += (target - _followOffset) * qv::Clamp01(_settings.FollowLerpSpeed);
    _view.SetFollowOffset(_followOffset);
}

void CameraController::Reset() {
    if (qv::GameObject* pointer = _view.Pointer()) {
        pointer->SetPosition(qv::Vec3(0));
        pointer->SetRotation(qv::IdentityQuat());
    }
    _growth = 0;
    _offset = qv::Vec2(0);
    _followOffset = ToVec3(_settings.FollowMinOffset);
    // The pointer is already back at the origin here, so the virtual cameras are switched on again
    // around its new place and not around the old one.
    _view.ResetTransform();
    _view.SetFollowOffset(_followOffset);
    // A glide still running would go on moving the pointer away from the origin just set.
    StopAllRoutines();
    // Idle has to be chosen before the cut below, so that the cut lands on it and not on the
    // framing of the level just left.
    ChangeCamera(GameCameraType::Idle);
    // A new level cuts to its first framing instead of sweeping across the world.
    if (qv::CameraBrain* brain = _view.Brain()) brain->Cut();
}

void CameraController::ApplyGymCamera() {
    if (!_model.IsGymLevel()) return;
    ChangeCamera(_model.IsOneArenaLeft() ? GameCameraType::GymBattle : GameCameraType::Battle);
}

void CameraController::OnArenaReached() {
    ApplyGymCamera();
    if (_model.ActiveArenasData.empty()) return;
    // The target is looked up afresh at each step of the glide, and the arena list may have
    // emptied since the check above, so the lambda tests it again before asking for the current
    // arena.
    StartRoutine(Glide(_settings.ArenaReachingDuration, [this] {
        return _model.ActiveArenasData.empty() ? qv::Vec3(0) : _model.CurrentBattleArena().Position;
    }));
}

void CameraController::OnBossFocus() {
    StartRoutine(Glide(_settings.BossFocusDuration, [this] { return _model.BossPosition; }));
}

void CameraController::OnRevive() {
    // A revive resumes where the hero fell: the battle framing that suits the level if the fight
    // had begun, otherwise the run.
    if (_model.LevelState == LevelState::Battle)
        ChangeCamera(_model.IsBossLevel() ? GameCameraType::BigBoss : GameCameraType::Battle);
    else
        ChangeCamera(GameCameraType::Running);
}

void CameraController::OnBigBossBattleFailed() {
    // With the UI disabled the framing stays on whatever was live when the battle was lost.
    if (_model.IsEnabledUI) ChangeCamera(GameCameraType::BigBossFinish);
}

void CameraController::OnCharacterPopupOpened() {
    // A 1080 by 1920 screen gives 0.5625 and takes the Character framing; a 3:4 screen gives 0.75
    // and takes the tablet one.
    ChangeCamera(_view.ScreenAspect() >= TabletAspectFactor ? GameCameraType::CharacterTablet : GameCameraType::Character);
}

void CameraController::OnGymArenaWin() { StartRoutine(GymArenaWinRoutine()); }

qv::Routine CameraController::GymArenaWinRoutine() {
    co_await Glide(_settings.GymArenaWinDuration, [this] {
        return _road.Length() > 0 ? _road.Evaluate(_model.HeroDistance).Position : qv::Vec3(0);
    });
    // Switched after the glide has ended, because under Running UpdateFixed places the pointer on
    // the road itself and would override the glide.
    ChangeCamera(GameCameraType::Running);
}

// The start is fixed when the glide begins, while the target is asked for at each step, so a
// moving target is still met exactly at the end. Without a pointer it finishes at once, and a
// routine awaiting it simply goes on.
qv::Routine CameraController::Glide(float duration, std::function<qv::Vec3()> target) {
    qv::GameObject* pointer = _view.Pointer();
    if (!pointer) co_return;
    const qv::Vec3 from = pointer->Position();
    co_await Zelmo::Tweener::Tween(duration, Zelmo::Easing::QuadInOut, [this, from, target](float r) {
        if (qv::GameObject* p = _view.Pointer()) p->SetPosition(glm::mix(from, target(), r));
    });
}

}  // namespace Game
