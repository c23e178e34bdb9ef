#pragma once
// Which monsters a player unlocks, in what order and how fast, and how hard the enemy teams get.
#include "engine/serialization/Record.h"
#include "framework/datatypes/IntRange.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/datatypes/MonsterEnums.h"
#include "game/foundation/datatypes/MonsterTeamData.h"

#include <vector>

namespace Game {

struct BadMonsterRecord {
    MonsterType Type = MonsterType::Unknown;
    MonsterSize Size = MonsterSize::Small;
    QV_FIELDS(BadMonsterRecord, Type, Size);
};

/// A team of three as authored: slots A, B, C.
struct BadMonstersTeamRecord {
    BadMonsterRecord MonsterA, MonsterB, MonsterC;
    QV_FIELDS(BadMonstersTeamRecord, MonsterA, MonsterB, MonsterC);
    BadMonstersTeamData ToTeam() const {
        BadMonstersTeamData team;
        team.MonsterA = {MonsterA.Type, MonsterA.Size};
        team.MonsterB = {MonsterB.Type, MonsterB.Size};
        team.MonsterC = {MonsterC.Type, MonsterC.Size};
        return team;
    }
};

struct IntRangeRecord {
    int32_t Min = 0;
    int32_t Max = 0;
    QV_FIELDS(IntRangeRecord, Min, Max);
};

/// Enemy team weight (sum of sizes + 1, so 3 to 9) drawn from Range up to level number MaxLevel.
struct BossTeamDifficultyData {
    int32_t MaxLevel = 0;
    IntRangeRecord Range;
    QV_FIELDS(BossTeamDifficultyData, MaxLevel, Range);
};

/// From Type onwards along the unlock queue, each win advances a monster's unlock by Step (0 to 1).
struct MonsterUnlockStepData {
    MonsterType Type = MonsterType::Unknown;
    float Step = 0;
    QV_FIELDS(MonsterUnlockStepData, Type, Step);
};

struct MonsterSpriteData {
    MonsterType Type = MonsterType::Unknown;
    SpriteReference LoadableSprite;
    QV_FIELDS(MonsterSpriteData, Type, LoadableSprite);
};

struct MonstersServiceSettings {
    /// Monsters owned from the start; must exceed every gate's MonsterIndex, or levels cannot fill their gates.
    int32_t FreeAmount = 3;
    /// Regular levels between two locked-monster appearances in enemy teams.
    int32_t RegularLevelsCycle = 4;
    std::vector<MonsterType> UnlockQueue;
    /// The queue of players who saved before UnlockQueue existed.
    std::vector<MonsterType> UnlockQueueLegacy;
    std::vector<MonsterType> CompanionsQueue;
    std::vector<MonsterUnlockStepData> UnlockSteps;
    std::vector<MonsterType> GoodFablets;
    std::vector<MonsterType> CreativeMonsters;
    std::vector<BossTeamDifficultyData> BossTeamDifficulty;
    /// Pictures of each monster's sizes: small (the collection), medium, and large (the win's preview).
    std::vector<MonsterSpriteData> SmallSpritesData;
    std::vector<MonsterSpriteData> MediumSpritesData;
    std::vector<MonsterSpriteData> PreviewSpritesData;
    BadMonstersTeamRecord CreativeBadTeam;
    BadMonstersTeamRecord FabletsBadTeam;
    QV_FIELDS(MonstersServiceSettings, FreeAmount, RegularLevelsCycle, UnlockQueue, UnlockQueueLegacy, CompanionsQueue,
              UnlockSteps, GoodFablets, CreativeMonsters, BossTeamDifficulty, SmallSpritesData, MediumSpritesData,
              PreviewSpritesData, CreativeBadTeam, FabletsBadTeam);

    /// The range of the first entry whose MaxLevel is at least `level`, else the last entry's; 0..0 when empty.
    Zelmo::IntRange GetBossTeamLevelRange(int level) const;
    void Check(qv::RecordReader& reader) const;
};

struct GymLevelPreset {
    std::vector<MonsterType> MonsterTypes;
    QV_FIELDS(GymLevelPreset, MonsterTypes);
};

struct GymLevelSettings {
    /// World units; seconds; seconds between a middle arena's pre-win and win.
    float MonsterYPosition = 0;
    float MonsterMoveDownTime = 0;
    float DelayAfterWin = 0;
    /// World units before and after a lift where the characters rise and sink.
    float LiftStartDistance = 12;
    float LiftEndDistance = 8;
    float ArenaYPosition = 0.4f;
    float LiftLength = 4;
    /// Enemy types by gym index; later gyms draw from the unlock queue.
    std::vector<GymLevelPreset> LevelPresets;
    QV_FIELDS(GymLevelSettings, MonsterYPosition, MonsterMoveDownTime, DelayAfterWin, LiftStartDistance, LiftEndDistance,
              ArenaYPosition, LiftLength, LevelPresets);

    void Check(qv::RecordReader& reader) const {
        for (size_t i = 0; i < LevelPresets.size(); ++i)
            reader.Require(LevelPresets[i].MonsterTypes.size() >= 3, "LevelPresets[" + std::to_string(i) + "].MonsterTypes",
                           "must name three types");
    }
};

}  // namespace Game
