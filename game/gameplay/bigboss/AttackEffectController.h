#pragma once
// The tap duel of a boss level. After the scripted exchange (BigBossEvents::BattleMiddle) a beam joins the
// companion and the boss; its meeting point is the duel's progress, 0 at the companion, 1 at the boss. Each
// tap pushes it PowerIncreaseStep toward the boss; every frame the boss pushes it back at the drain of the
// companion's size (GetDecreaseSpeed), eased in over ShowDuration, and once BossAngryTimeout has passed the
// drain keeps growing by BossAngrySpeed a second. Reaching 1 wins (BattleWin), reaching 0 loses
// (BattleFailed).
//
//     BattleMiddle -> Showing -> Battle (taps count at once) -> BattleWin | BattleFailed -> Disabled
//     LevelEvents::Revive after a lost duel -> ReviveDelay later the duel replays by itself, and is won
//
// Lifetime: a controller of the boss level's set. A load, a restart or switching the set off stops it at
// once with no outcome and hides the beam.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/AttackEffectSettings.h"
#include "game/gameplay/bigboss/AttackEffectView.h"

namespace Game {

class AttackEffectController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    enum class State { Disabled, Idle, Showing, Battle };

    AttackEffectController(AttackEffectView& view, GameModel& model, AttackEffectSettings& settings);

    void Update(float deltaTime) override;

    State CurrentState() const { return _state; }
    float Progress() const { return _progress; }
    float VisualProgress() const { return _visualProgress; }
    float DecreasePowerMultiplier() const { return _decreasePowerMultiplier; }
    bool IsTimeout() const { return _isTimeout; }
    bool IsAutoMode() const { return _isAutoMode; }

protected:
    void OnDisabled() override { Reset(); }

private:
    void Reset();
    void Start();
    void OnTap();
    void OnRevive();
    void PlaceBeam();
    void Win();
    void Lose();
    static qv::Routine Show(AttackEffectController* self);
    static qv::Routine Anger(AttackEffectController* self);
    static qv::Routine Hide(AttackEffectController* self);

    AttackEffectView& _view;
    GameModel& _model;
    AttackEffectSettings& _settings;
    float _progress = 0;
    float _visualProgress = 0;
    float _decreasePowerMultiplier = 0;
    State _state = State::Disabled;
    bool _isTimeout = false;
    bool _isAutoMode = false;
};

}  // namespace Game
