#pragma once
// The growth bar of a boss level: counts the upgraders the hero collects as steps of a bar whose full length
// is the level's number of upgraders, and dispatches MonsterEvents::Growth with the aimed value at each
// change. A downgrader takes a step back (never below empty); an obstacle hit on the companion takes
// ObstacleDamagePercent of the whole bar, and a hit that empties it (or more) sends a negative value, on which
// the companion dies. A revive, or skipping to the fight, fills it.
//
//     Received(Upgrader) -> _size + 1 -> Growth(_size / _maximumSize)
//     ApplyDamage        -> _size - trunc(ObstacleDamagePercent x _maximumSize); 0 or below -> Growth(< 0)
//
// The shown fill follows the aimed value smoothly. Lifetime: a controller of the boss level's set; a load
// or restart empties and hides the bar, switching the set off hides it.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/models/GameModel.h"
#include "game/gameplay/bigboss/GrowthBarView.h"
#include "game/gameplay/bigboss/MonsterGrowthSettings.h"
#include "game/gameplay/collectables/CollectableKinds.h"

namespace Game {

class GrowthBarController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    GrowthBarController(const Zelmo::ViewList<UpgraderView>& upgraders, GameModel& model, GrowthBarView& view,
                        MonsterGrowthSettings& settings);

    void Update(float deltaTime) override;

    float CurrentProgress() const { return _currentProgress; }
    float TargetProgress() const { return _targetProgress; }
    int Size() const { return _size; }
    int MaximumSize() const { return _maximumSize; }

protected:
    void OnDisabled() override;

private:
    void OnLevelLoaded();
    void Reset();
    void OnLevelStarted();
    void FillUp();
    void OnEvolvePressed();
    void OnBattleStarted();
    void OnReceived(CollectableType type);
    void OnObstacleHit();
    void PushSize();

    const Zelmo::ViewList<UpgraderView>& _upgraders;
    GameModel& _model;
    GrowthBarView& _view;
    MonsterGrowthSettings& _settings;
    float _currentProgress = 0;
    float _targetProgress = 0;
    int _size = 0;
    int _maximumSize = 0;
};

}  // namespace Game
