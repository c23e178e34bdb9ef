#pragma once
// A squad monster: waits at its monster gate until enough eggs hit it, then joins the squad and follows the
// hero in a formation slot, runs into the arena and fights, and comes back after a revive.
//
// States: Idle (at its gate) -> Running (joined) -> ArenaReaching -> Battle; DeadOnTrack or DeadOnBattle until
// a revive. Slots are (distance, offset) relative to the hero: two slots until a third monster has joined in
// this run, three from then on. Road following runs in the physics step; the arena run once a frame.
#include "framework/core/IUpdatable.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/datatypes/TrackData.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/gameplay/monsters/MonsterControllerBase.h"

namespace qv {
class Collider;
}

namespace Game {

class MonsterGoodController : public MonsterControllerBase, public Zelmo::IFixedUpdatable {
public:
    MonsterGoodController(std::shared_ptr<MonsterData> monster, GameModel& gameModel, MonstersSettings& settings,
                          RoadService& roadService);

    /// Stores where and how the monster waits, then resets it there.
    void Spawn(const MonsterSpawnData& data);
    void Reset();
    void SetSize(MonsterSize size);
    /// Gives the monster the next slot and counts it, unless a monster of its type is already in the squad:
    /// then nothing changes and it returns false (the squad holds one of each type).
    bool AddToSquad();
    void Activate();
    void CollideWithBall();
    /// The slot the monster heads for, relative to the hero.
    SplinePosition GetSquadPosition() const;
    /// Puts the body on the road at its place behind the hero.
    void Travel();
    /// Moves `current` towards `target` by at most `maxDelta`, treating both as points of a plane.
    static SplinePosition MoveTowards(SplinePosition current, SplinePosition target, float maxDelta);
    /// The fight slot in the arena's frame.
    qv::Vec3 GetFightPosition() const;
    void RecalculateMonsterIndices();

    void UpdateFixed() override;

    int MonsterIndex() const { return _monsterIndex; }
    int BallsCounter() const { return _ballsCounter; }
    SplinePosition Position() const { return _position; }
    SplinePosition LocalPosition() const { return _localPosition; }
    float SpeedMultiplier() const { return _speedMultiplier; }

    void OnMonsterTriggered(qv::Collider* collider);
    void OnMonsterRevive();
    void OnLevelStarted();
    void OnArenaReached();
    void OnFastFighting();
    void OnPowerCharged();
    void OnCollectablesReceived(CollectableType type);
    void OnArenaWin();
    void PlayBattleCryAnimation();

private:
    static qv::Routine ReachArena(MonsterGoodController* self);
    static qv::Routine Pulse(qv::Handle<MonsterView> view, float duration, const Zelmo::AnimationCurve* curve);
    SplinePosition ProjectOnRoad(qv::Vec3 position);

    GameModel& _gameModel;
    MonstersSettings& _settings;
    RoadService& _roadService;
    SplinePosition _position;
    SplinePosition _localPosition;
    int _ballsCounter = 0;
    int _monsterIndex = 0;
    float _speedMultiplier = 1;
    MonsterSpawnData _spawnData;
};

}  // namespace Game
