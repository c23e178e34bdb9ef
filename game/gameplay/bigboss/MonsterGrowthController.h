#pragma once
// The companion of a boss level as its growth bar moves (MonsterEvents::Growth): it evolves one size
// up when the value passes the next size's start and one size down when it falls below its own
// (MonsterEvents::Upgrade / Downgrade, at most one step a value), takes the scale of the value within its
// size's range, flashes the colour of the change, and dies when the value goes negative
// (MonsterEvents::Dying, then CompanionDying, on which the hero falls and the level fails).
//
//     Growth(0.4) on a Small companion -> Upgrade -> Medium at GetMonsterScale(Medium, 0.4), at once (cooldown)
//     Growth(0.5) a moment later       -> scale eased toward GetMonsterScale(Medium, 0.5), an upgrade flash
//
// It keeps GameModel::CompanionSize, which sets the tap duel's drain. A revive brings the companion back
// Large after the full bar's value was taken at the size it died at (the bar hears the revive first): the
// next frame takes the size it came back at, with that size's scale for the value.
// Lifetime: a controller of the boss level's set; a load or restart returns the companion to Small at scale 1.
#include "engine/math/Math.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/models/GameModel.h"
#include "game/gameplay/bigboss/MonsterGrowthSettings.h"

#include <memory>

namespace Game {

class MonsterGrowthController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    MonsterGrowthController(GameModel& model, MonsterGrowthSettings& settings);

    void Update(float deltaTime) override;

    float CurrentScale() const { return _currentScale; }
    float TargetScale() const { return _targetScale; }
    bool IsEffectCooldown() const { return _isEffectCooldown; }
    /// The last value the bar sent: the companion's growth, 0..1.
    float Value() const { return _prevValue; }

protected:
    void OnDisabled() override { _monsterData.reset(); }

private:
    void OnLevelLoaded();
    void Reset();
    void OnGrowth(float value);
    void OnBattleFailed();
    void OnRevive() { _isRevived = true; }
    void TakeRevivedSize();
    void ApplyScale();
    static qv::Routine EffectCooldown(MonsterGrowthController* self);
    static qv::Routine Highlight(MonsterGrowthController* self);

    GameModel& _model;
    MonsterGrowthSettings& _settings;
    std::shared_ptr<MonsterData> _monsterData;
    float _prevValue = 0;
    float _currentScale = 1;
    float _targetScale = 1;
    bool _isEffectCooldown = false;
    bool _isRevived = false;
};

}  // namespace Game
