/*
 * Logs sequences by driving the injected services themselves, so a dump shows what they answer at
 * that moment. PrintLevels only queries, while PrintWords advances the words model and
 * RunMonstersTest makes progress and purchases on the monsters service. A second run of either
 * therefore goes on from where the first left off.
 */
#include "game/devtools/UnitTestsController.h"

#include "engine/core/Log.h"
#include "game/foundation/events/MonsterEvents.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace Game {

UnitTestsController::UnitTestsController(MonstersService& monsters, ILevelsService& levels, WordsService& words, WordsModel& wordsModel)
    : _monsters(monsters), _levels(levels), _words(words), _wordsModel(wordsModel) {
    AddListener(MonsterEvents::StateLoaded, {this, &UnitTestsController::OnStateLoaded});
}

void UnitTestsController::PrintLevels() const {
    // Levels count from 0 in the services and from 1 in the log: level 0 prints as "LEVEL 1" and
    // 499 as "LEVEL 500".
    for (int level = 0; level < 500; ++level) {
        const LevelType type = _levels.GetLevelType(level);
        qv::Log::Warning("LEVEL {}: {}, Index: {}, ID: {}", level + 1, qv::EnumName(type), _levels.GetLevelIndex(level, type),
                         _levels.GetLevelData(level).ID);
    }
}

void UnitTestsController::PrintWords() {
    for (int i = 0; i < 100; ++i) {
        // The model moves on before the word is read, so the word that was current at the call is
        // not the first one logged.
        _wordsModel.SetNextWord();
        qv::Log::Warning("{}", _words.CurrentWord());
    }
}

void UnitTestsController::RunMonstersTest() {
    for (int level = 0; level < MaxSimulatedLevels; ++level) {
        // Asked again on each pass, because a purchase at the end of the previous one changes the
        // answer. Unknown means nothing is left to unlock and ends the run without the closing
        // line.
        const MonsterType locked = _monsters.GetNextLockedMonster();
        if (locked == MonsterType::Unknown) return;
        qv::Log::Warning("--- LEVEL {} ---", level + 1);
        if (_levels.GetLevelType(level) == LevelType::Regular) {
            const BadMonstersTeamData enemies = _monsters.GetBadMonsters(level);
            std::vector<std::string> types, sizes;
            for (MonsterType t : enemies.GetTypes()) types.emplace_back(qv::EnumName(t));
            for (MonsterSize s : enemies.GetSizes()) sizes.emplace_back(qv::EnumName(s));
            qv::Log::Warning("<color=yellow>BOSS: {}</color>", fmt::join(types, ", "));
            qv::Log::Warning("<color=yellow>SIZES: {}</color>", fmt::join(sizes, ", "));
            const auto enemyTypes = enemies.GetTypes();
            const std::array<MonsterIndex, 3> indices{MonsterIndex::First, MonsterIndex::Second, MonsterIndex::Third};
            std::vector<std::string> team;
            std::set<MonsterType> seen;
            // The set only tests for repeats, while the vector keeps the order: a team of A,
            // Unknown, A, B is logged as A, B.
            for (MonsterType t : _monsters.GetGoodMonsters(indices, level, enemyTypes))
                if (t != MonsterType::Unknown && seen.insert(t).second) team.emplace_back(qv::EnumName(t));
            qv::Log::Warning("<color=#00FF00>TEAM: {}</color>", fmt::join(team, ", "));
        }
        // Runs on levels of every type, not just Regular ones. While Max stays below 1 the same
        // monster comes up again on the next level; once it reaches 1, the purchase lets the
        // following pass move to another.
        if (_monsters.UpdateMonsterProgress(locked).Max >= 1) {
            _monsters.PurchaseMonster(locked);
            qv::Log::Warning("<color=white>UNLOCK: {}</color>", qv::EnumName(locked));
        }
    }
    // Reached only when the loop runs out of levels. The monster is looked up afresh, so this
    // names Unknown if the very last level unlocked the final one.
    qv::Log::Warning("[UnitTestsController] still locked after {} levels: {}", MaxSimulatedLevels,
                     qv::EnumName(_monsters.GetNextLockedMonster()));
}

}  // namespace Game
