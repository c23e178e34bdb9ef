#pragma once
// Runs the hero along the level's track: a fixed distance each physics step, steered sideways by one finger
// (the arrow keys in the editor), leaning into its sideways motion, and reporting each whole unit of track
// passed. It keeps the hero's part of the run in GameModel (distance, offset, lean, pose, HeroState), which
// the camera, the squad, the throwing and the obstacles read, and plays the hero's animations on the
// level's events. Its routines also walk the hero to its arena place, push it back and kill it on an
// obstacle, revive it, and run it on after a won gym arena.
//
//     context.BindController<HeroController>();     // after the road service, the model and the hero view
//     // LevelEvents::Loaded resets the hero; LevelEvents::Started runs it; GameEvents::HeroDead ends a run.
//
// States: Idle after a load or restart; Running from Started; Impact while pushed back; Dead; ArenaReaching
// on the walk into an arena; Battle; Win. Every routine of this controller stops on a reset and on a start.
//
// Lifetime: a singleton of the root context. Animation players are made per character body the first time
// it is worn and kept for the run of the game (bodies are hidden, never destroyed).
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/HeroSettings.h"
#include "game/foundation/utilities/TouchUtil.h"
#include "game/gameplay/hero/AnimationPlayerController.h"
#include "game/gameplay/hero/HeroView.h"

#include <cstdint>
#include <map>
#include <memory>

namespace qv {
class GameObject;
}

namespace Game {

class HeroController : public Zelmo::Controller, public Zelmo::IFixedUpdatable {
public:
    HeroController(HeroView& view, GameModel& model, HeroSettings& settings, RoadService& road, TouchUtil& touch);

    void UpdateFixed() override;

    /// False only in battle.
    bool IsMovingAvailable() const { return _model.HeroState != HeroState::Battle; }
    bool IsInputLocked() const { return _inputLocked; }
    float TargetOffset() const { return _targetOffset; }
    float SpeedMultiplier() const { return _speedMultiplier; }
    /// The player of the body worn now, or null before the first body.
    AnimationPlayerController* CurrentAnimation() const { return _animation; }

private:
    // Running: start, steering, character changes and the way back to the start.
    void Reset();
    void StartRunning();
    void OnNext();
    void OnUpgrade();
    void PlayUpgradeEffect();
    void OnHappiness();
    void OnWinning();
    void OnTouchBegan();
    void OnCharacterPopupOpened();
    void OnCharacterPopupClosed();
    void OnLeftKey() { SteerByKey(-1); }
    void OnRightKey() { SteerByKey(+1); }
    void SteerByKey(float direction);
    void OnCharacterSet();
    void OnObstacleCollided(const FailType& type) { _failType = type; }
    qv::Routine SwipeRoutine();
    void PlaceOnTrack(float distance, float offset, float yaw);

    // Arena, damage and revive.
    void OnTriggered(qv::Collider* const& collider);
    void OnSquadDamaged();
    void OnCompanionDying();
    void OnBattleFailed();
    void OnRevive();
    void OnArenaReached();
    void OnFastFighting();
    void OnGymArenaWin();
    void StartDamage(HeroDamageSource source, HeroState endState);
    qv::Routine DamageRoutine(HeroDamageSource source, HeroState endState);
    qv::Routine ImpactFlashRoutine();
    qv::Routine ReviveOnTrackRoutine();
    qv::Routine ArenaApproachRoutine();
    qv::Routine AccelerateRoutine(float duration);
    qv::Routine FastFightingRoutine();

    void Play(AnimationTrigger trigger);
    void PlayImmediately(AnimationTrigger trigger);
    void StartSequence(AnimationTrigger first, AnimationTrigger second);
    float FixedDelta() const;

    HeroView& _view;
    GameModel& _model;
    HeroSettings& _settings;
    RoadService& _road;
    TouchUtil& _touch;

    std::map<const qv::Animator*, std::unique_ptr<AnimationPlayerController>> _createdAnimations;
    AnimationPlayerController* _animation = nullptr;
    bool _inputLocked = false;
    float _targetOffset = 0;
    float _previousOffset = 0;
    float _targetLean = 0;
    float _speedMultiplier = 1;
    FailType _failType = FailType::Axe;
    int32_t _previousDistance = 0;
    std::shared_ptr<Zelmo::ZelmoRoutine> _swipe;
};

}  // namespace Game
