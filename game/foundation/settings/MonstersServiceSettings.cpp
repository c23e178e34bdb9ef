/*
 * Picks how heavy an enemy team may be at a given level, and checks the authored unlock queues,
 * difficulty steps and sprite tables. The level lookup is a plain first-match scan that does no
 * sorting. It therefore depends on the validation, which insists that the difficulty entries rise
 * in level.
 */
#include "game/foundation/settings/MonstersServiceSettings.h"

#include <set>
#include <string>

namespace Game {

// With entries up to level 10 giving 3 to 5 and up to level 20 giving 4 to 7, level 10 gets 3 to
// 5, level 11 gets 4 to 7, and level 25 also gets 4 to 7.
Zelmo::IntRange MonstersServiceSettings::GetBossTeamLevelRange(int level) const {
    if (BossTeamDifficulty.empty()) return {0, 0};
    for (const BossTeamDifficultyData& entry : BossTeamDifficulty)
        if (entry.MaxLevel >= level) return {entry.Range.Min, entry.Range.Max};
    // Past the last MaxLevel the hardest entry stays in force, so the table needs no closing entry
    // for endless play.
    return {BossTeamDifficulty.back().Range.Min, BossTeamDifficulty.back().Range.Max};
}

void MonstersServiceSettings::Check(qv::RecordReader& reader) const {
    reader.Require(FreeAmount >= 3, "FreeAmount", "must be at least 3");
    reader.Require(RegularLevelsCycle >= 1, "RegularLevelsCycle", "must be at least 1");
    // Both queues keep the same rules. The loop runs over their addresses so that the pointer can
    // also select the name used in the messages.
    for (const auto* queue : {&UnlockQueue, &UnlockQueueLegacy}) {
        const char* name = queue == &UnlockQueue ? "UnlockQueue" : "UnlockQueueLegacy";
        std::set<MonsterType> seen;
        for (MonsterType type : *queue) {
            reader.Require(type != MonsterType::Unknown, name, "must not hold Unknown");
            reader.Require(seen.insert(type).second, name, "names " + std::string(qv::EnumName(type)) + " twice");
        }
        // The queue must be long enough to cover the monsters owned from the start.
        reader.Require(static_cast<int>(queue->size()) >= FreeAmount, name, "must hold at least FreeAmount monsters");
    }
    // A regular enemy team is three monsters weighing 1 (small) to 3 (large) each. The entries run up the levels, and
    // the challenge never falls back as the player goes on.
    for (size_t i = 0; i < BossTeamDifficulty.size(); ++i) {
        const BossTeamDifficultyData& entry = BossTeamDifficulty[i];
        const std::string field = "BossTeamDifficulty[" + std::to_string(i) + "]";
        reader.Require(entry.Range.Min >= 3 && entry.Range.Min <= entry.Range.Max && entry.Range.Max <= 9, field + ".Range",
                       "must lie within 3 to 9, Min at most Max");
        // The first entry has no predecessor, so just its own range is tested.
        if (i == 0) continue;
        const BossTeamDifficultyData& before = BossTeamDifficulty[i - 1];
        reader.Require(entry.MaxLevel > before.MaxLevel, field + ".MaxLevel", "must rise from entry to entry");
        // Both ends are compared separately: after 3 to 5, a range of 4 to 5 passes, but 4 to 4
        // fails because its upper end drops.
        reader.Require(entry.Range.Min >= before.Range.Min && entry.Range.Max >= before.Range.Max, field + ".Range",
                       "must not fall below the entry before");
    }
    for (const auto* sprites : {&SmallSpritesData, &PreviewSpritesData}) {
        // A new set for each table, so a monster may appear once in both but not twice in one.
        std::set<MonsterType> seen;
        for (const MonsterSpriteData& sprite : *sprites)
            reader.Require(seen.insert(sprite.Type).second, sprites == &SmallSpritesData ? "SmallSpritesData" : "PreviewSpritesData",
                           "names " + std::string(qv::EnumName(sprite.Type)) + " twice");
    }
}

}  // namespace Game
