#pragma once
// The boss of regular and gym levels: stands at the last arena, cheers when the squad loses, flies when the
// final kick lands, smashes through every wall below the target multiplier and falls at the wall of the target.
//
//     BindFromHierarchy<BossView>();
//     BindController<BossController>().NonLazy();   // the gameplay root creates it for Regular and Gym levels
//
// Events heard: LevelEvents Loaded, Restart, Revive, Clear; BattleEvents Failed; GameEvents FinalKick and
// MultiplierReached. Dispatched: GameEvents LastWallBroken, BossFalling, BossBeaten. Keeps GameModel::BossPosition
// current for the battle, the cameras and the orbs.
//
// Lifetime: a fixed-step updatable; the flight moves in the physics step, the rest runs in routines of this
// controller, stopped by a restart, a load or the fall itself.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/settings/BossSettings.h"
#include "game/gameplay/finale/BossView.h"

#include <optional>
#include <string>

namespace Game {

class BossController : public Zelmo::Controller, public Zelmo::IFixedUpdatable {
public:
    enum class State { Idle = 0, Flying = 1, Dead = 2 };
    /// Metres the model rises off its body in flight, and degrees it leans back. Above ~2 m it clears the
    /// walls' labels; a lean past ~80 degrees hides its face from the camera.
    static constexpr float kFlightLift = 1.1f;
    static constexpr float kFlightLean = 55;

    BossController(BossView& view, GameModel& model, const BossSettings& settings, MultiplierService& multipliers);

    State CurrentState() const { return _state; }
    /// True from the wall of the target until the next placement: a later wall changes nothing.
    bool IsFalling() const { return _isFalling; }
    void UpdateFixed() override;

protected:
    void OnDisabled() override;

private:
    void Reset();
    void OnLoaded();
    void OnClear();
    void OnRevive();
    void OnBattleFailed();
    void OnFinalKick();
    void OnMultiplierReached(float multiplier);
    void Play(const std::string& trigger, std::optional<float> fade = {});
    const BossAnimation& Animation(const std::string& trigger) const;
    static qv::Routine SmashThenFly(BossController* self);
    static qv::Routine Fall(BossController* self, float multiplier);

    BossView& _view;
    GameModel& _model;
    const BossSettings& _settings;
    MultiplierService& _multipliers;
    State _state = State::Idle;
    bool _isFalling = false;
    bool _wearsGymLook = false;
    qv::Vec3 _direction{0, 0, 1};
    /// The trigger played last: the source of the next fade.
    std::string _trigger = "Unknown";
};

}  // namespace Game
