#pragma once
// The rules of which monsters appear: the unlock order, the squad of a level, the enemy team, the boss
// level's monster and the companion, unlock progress after a win, and the monsters an offer may give.
//
//     Game::MonstersService monsters(settings, model, state, levels, gym, storage);
//     BadMonstersTeamData enemies = monsters.GetBadMonsters(level);            // same level, same team
//     auto squad = monsters.GetGoodMonsters(gateIndices, level, enemies.GetTypes());   // saves
//
// Call GetBossMonster once per level load: each call counts a boss appearance.
// Lifetime: holds its collaborators by reference; all of them live as long as the root context.
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/models/MonstersStateModel.h"
#include "game/foundation/services/ILevelsService.h"
#include "game/foundation/settings/MonstersServiceSettings.h"
#include "game/foundation/storage/StorageUtil.h"

#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace Game {

class MonstersService {
public:
    static constexpr std::string_view NewMonstersQueueKey = "NewMonstersQueue";

    MonstersService(MonstersServiceSettings& settings, GameModel& model, MonstersStateModel& state,
                    const ILevelsService& levels, const GymLevelSettings& gym, StorageUtil& storage);

    /// One type per requested gate index; saves the state on the regular path.
    std::vector<MonsterType> GetGoodMonsters(std::span<const MonsterIndex> indices, int level,
                                             std::span<const MonsterType> excluded);
    BadMonstersTeamData GetBadMonsters(int level);
    MonsterType GetBossMonster();
    /// Throws std::logic_error when no companion is owned.
    MonsterType GetCompanionMonster();
    MonsterType GetNextLockedMonster() const;
    int GetUnlockIndex(MonsterType type) const;
    float GetProgressStep(MonsterType type) const;
    /// Old and new progress; saves.
    Zelmo::FloatRange UpdateMonsterProgress(MonsterType type);
    float GetMonsterUnlockProgress(MonsterType type) const { return Entry(type).UnlockProgress; }
    void SetMonsterUnlockProgress(MonsterType type, float value) { Entry(type).UnlockProgress = value; }
    void UnlockMonster(MonsterType type) { Entry(type).State = MonsterProgressState::Unlocked; }
    void PurchaseMonster(MonsterType type) { Entry(type).State = MonsterProgressState::Owned; }
    void SetMonsterState(MonsterType type, MonsterProgressState state) { Entry(type).State = state; }
    MonsterProgressState GetMonsterState(MonsterType type) const { return Entry(type).State; }
    bool IsMonsterOwned(MonsterType type) const { return Entry(type).State == MonsterProgressState::Owned; }
    bool IsMonsterNotOwned(MonsterType type) const { return !IsMonsterOwned(type); }
    int GetUnlockedMonstersCount() const;
    int GetNotOwnedMonstersCount() const;
    std::vector<MonsterType> GetMonstersForOffer() const;
    bool HasMonstersForOffer(int amount) const { return static_cast<int>(GetMonstersForOffer().size()) >= amount; }
    /// The first `amount`, each marked offered; saves.
    std::vector<MonsterType> GetMonstersForOffer(int amount);
    MonsterType GetOfferMonster() const;
    /// Throws std::out_of_range outside the queue.
    MonsterType GetMonsterByIndex(int index) const;
    bool HasMonsterIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < _unlockQueue.size(); }
    int GetTotalMonstersCount() const { return static_cast<int>(_unlockQueue.size()); }
    const std::vector<MonsterType>& GetUnlockQueue() const { return _unlockQueue; }
    std::span<const std::unique_ptr<MonsterProgressData>> GetProgressData() const { return _state.ProgressData(); }
    SpriteReference& GetSmallLoadableSprite(MonsterType type) const;
    SpriteReference& GetMediumLoadableSprite(MonsterType type) const;
    SpriteReference& GetLargeLoadableSprite(MonsterType type) const;
    /// The loaded small portrait; empty, with an error logged, until it was loaded.
    std::shared_ptr<qv::Image> GetSmallSprite(MonsterType type) const { return GetSmallLoadableSprite(type).GetInstance(); }
    std::vector<SpriteReference*> GetSmallLoadableSprites() const;
    std::vector<SpriteReference*> GetLargeLoadableSprites(std::span<const MonsterType> types) const;
    int GetLastTeamLevel(MonsterType type) const { return Entry(type).LastTeamLevel; }
    int GetLastBossTeamLevel(MonsterType type) const { return Entry(type).LastBossTeamLevel; }
    int GetGoodCounter(MonsterType type) const { return Entry(type).GoodCounter; }
    int GetBadCounter(MonsterType type) const { return Entry(type).BadCounter; }
    int GetGymCounter(MonsterType type) const { return Entry(type).GymCounter; }
    int GetBonusCounter(MonsterType type) const { return Entry(type).BonusCounter; }
    int GetBossCounter(MonsterType type) const { return Entry(type).BossCounter; }
    void SetLastTeamLevel(MonsterType type, int level) { Entry(type).LastTeamLevel = level; }
    void SetLastBossTeamLevel(MonsterType type, int level) { Entry(type).LastBossTeamLevel = level; }
    void SaveMonstersState() { _state.SaveState(); }

private:
    /// Throws std::out_of_range naming the type when it has no entry.
    MonsterProgressData& Entry(MonsterType type) const;
    BadMonstersTeamData GetGymTeam(int level);
    BadMonstersTeamData GetRegularTeam(int level);

    const MonstersServiceSettings& _settings;
    GameModel& _model;
    MonstersStateModel& _state;
    const ILevelsService& _levels;
    const GymLevelSettings& _gym;
    std::vector<MonsterType> _unlockQueue;
    std::map<MonsterType, SpriteReference*> _smallSprites;
    std::map<MonsterType, SpriteReference*> _mediumSprites;
    std::map<MonsterType, SpriteReference*> _largeSprites;
};

}  // namespace Game
