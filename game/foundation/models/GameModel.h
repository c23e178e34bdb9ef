#pragma once
// The state of the level run in progress, on top of the saved player state. The run part is never saved;
// the root context binds one GameModel and serves it as PlayerStateData too.
//
//     model.LevelType = LevelType::Boss;
//     model.MaxSquadSize(5);                      // clamps to 3
//     model.ChangeCollectableValue(CollectableType::Egg, 2);
//     if (model.IsCompanionMode()) ...
//
// Lifetime: lives as long as the main scene's root context; the level and monster controllers fill and
// reset the run part for each level.
#include "engine/math/Math.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/datatypes/MonsterData.h"
#include "game/foundation/datatypes/TrackData.h"
#include "game/foundation/models/PlayerStateData.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Game {

class GameModel : public PlayerStateData {
public:
    explicit GameModel(StorageUtil& storage) : PlayerStateData(storage) {}

    /// Largest squad of the level: always 2 or 3.
    int MaxSquadSize() const { return _maxSquadSize; }
    void MaxSquadSize(int size) { _maxSquadSize = size < 2 ? 2 : (size > 3 ? 3 : size); }

    /// Alternate creature set (throwables and counter icons switch with it).
    bool IsFabletsMode = false;
    bool IsAggressiveEnemies = false;
    int EggsCounter = 0;
    int EnergyCounter = 0;
    int GemsCounter = 0;
    int KeysCounter = 0;
    /// Monsters now counted in the squad; each addition takes the next slot index.
    int MonstersCounter = 0;
    /// The highest MonstersCounter of the run.
    int MonsterMaxIndex = 0;
    /// The squad's power from the power bar.
    float Power = 0;
    /// The arenas still ahead, the current first; the main arena is always last.
    std::vector<ArenaTransformData> ActiveArenasData;
    std::vector<std::shared_ptr<MonsterData>> BadMonsters;
    std::vector<std::shared_ptr<MonsterData>> BattleBadMonsters;
    std::vector<std::shared_ptr<MonsterData>> GoodMonsters;
    std::vector<std::shared_ptr<MonsterData>> SquadMonsters;
    std::set<MonsterType> SquadHashSet;
    Game::HeroState HeroState = HeroState::Idle;
    qv::Vec3 HeroPosition{0};
    qv::Quat HeroRotation = qv::IdentityQuat();
    MonsterSize CompanionSize = MonsterSize::Small;
    /// Multiplies the hero's running speed and divides the throwing interval.
    float HeroSpeedMultiplier = 1;
    /// Along the road spline, world units.
    float HeroDistance = 0;
    float HeroOffsetX = 0;
    /// Degrees relative to the spline's direction.
    float HeroRotationOffset = 0;
    qv::Vec3 BossPosition{0};
    qv::Vec3 ChestPosition{0};
    qv::Vec3 CameraPosition{0};
    int LevelAttempt = 0;
    Game::LevelType LevelType = LevelType::Regular;
    /// Set by the developer panel before a load: that load plays entry LevelNumber() of LevelType's own list
    /// rather than the sequence's level; the loader clears it.
    bool IsLevelJump = false;
    /// Set by the loader: the level on stage is such a jump's entry, not the sequence's level LevelNumber().
    bool IsJumpedLevel = false;
    Game::LevelState LevelState = LevelState::Idle;
    /// The boss of a boss level, picked once per load by the level loader (each pick counts an appearance),
    /// so that the monster whose assets were loaded is the one fought. Unknown on other levels.
    MonsterType BossMonster = MonsterType::Unknown;

    bool IsCompanionMode() const { return LevelType == LevelType::Boss || LevelType == LevelType::Bonus; }
    bool IsBossLevel() const { return LevelType == LevelType::Boss; }
    bool IsBonusLevel() const { return LevelType == LevelType::Bonus; }
    bool IsGymLevel() const { return LevelType == LevelType::Gym; }
    bool IsInterstitialsAvailable() const { return !IsNoAdsPurchased(); }
    /// Throw std::logic_error while no arena is listed.
    const ArenaTransformData& CurrentBattleArena() const;
    const ArenaTransformData& LastArenaTransformData() const;
    bool IsOneArenaLeft() const { return ActiveArenasData.size() == 1; }

    /// Zeroes LevelAttempt, MonstersCounter and Power only.
    void Clear();
    /// Eggs, gems, energy and keys have counters; any other type reads 0 and ignores writes.
    void SetCollectableValue(CollectableType type, int value);
    void ChangeCollectableValue(CollectableType type, int delta);
    int GetCollectableValue(CollectableType type) const;
    bool HasCollectable(CollectableType type) const { return GetCollectableValue(type) > 0; }
    /// Some squad monster is not yet Large.
    bool IsSquadCanBeUpgraded() const;
    bool IsArenaReaching() const;
    int GetUpgradeLevel(UpgradeType type) const { return type == UpgradeType::Power ? PowerLevel : 0; }
    /// Raises the power level for Power; saves whatever the type.
    void Upgrade(UpgradeType type);

private:
    int* Counter(CollectableType type);
    int _maxSquadSize = 3;
};

}  // namespace Game
