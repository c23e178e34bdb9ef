/*
 * Turns a level number into a level type, an index within that type's list and finally the level's
 * data. GetLevelData asks the subclass for the type, then for the index of that level and type,
 * and lets the type's bundle find the entry. Initialize has to run before the bundles are used.
 * DefaultLevelsService works from cycle sizes and special positions, AdvancedLevelsService from
 * written-out lists of types.
 */
#include "game/foundation/services/BaseLevelsService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Game {

namespace {
/// Truncating remainder; a divisor of 0 leaves the operand unchanged.
int Mod(int value, int divisor) { return divisor == 0 ? value : value % divisor; }
int Div(int value, int divisor) { return divisor == 0 ? value : value / divisor; }

// The double remainder lets a negative position count from the end: -1 in a cycle of 5 gives 4. An
// empty cycle gives Unknown, which Bundle rejects.
LevelType Cyclic(const std::vector<LevelType>& cycle, int position) {
    if (cycle.empty()) return LevelType::Unknown;
    const int count = static_cast<int>(cycle.size());
    return cycle[static_cast<size_t>(((position % count) + count) % count)];
}
}  // namespace

void BaseLevelsService::Initialize() {
    _creative.emplace(_settings.CreativeLevels, 0);
    _regular.emplace(_settings.RegularLevels, _settings.RegularLoopStep);
    _bonus.emplace(_settings.BonusLevels, _settings.BonusLoopStep);
    _boss.emplace(_settings.BossLevels, _settings.BossLoopStep);
    _gym.emplace(_settings.GymLevels, _settings.GymLoopStep);
}

// The level serves only the error text.
const LevelsBundle& BaseLevelsService::Bundle(LevelType type, int level) const {
    const std::optional<LevelsBundle>* bundle = nullptr;
    switch (type) {
    case LevelType::Regular: bundle = &_regular; break;
    case LevelType::Bonus: bundle = &_bonus; break;
    case LevelType::Creative: bundle = &_creative; break;
    case LevelType::Boss: bundle = &_boss; break;
    case LevelType::Gym: bundle = &_gym; break;
    default: break;
    }
    if (!bundle) throw std::logic_error("level " + std::to_string(level) + " has type " + std::string(qv::EnumName(type)) + ", which has no levels");
    if (!bundle->has_value()) throw std::logic_error("the levels service was used before Initialize");
    return **bundle;
}

const LevelData& BaseLevelsService::GetLevelData(int level) const {
    const LevelType type = GetLevelType(level);
    const LevelData* data = Bundle(type, level).GetLevel(GetLevelIndex(level, type));
    if (!data)
        throw std::logic_error("level " + std::to_string(level) + ": the " + std::string(qv::EnumName(type)) +
                               " list has no level to play");
    return *data;
}

bool BaseLevelsService::IsFirstCycle(int level, LevelType type) const {
    return Bundle(type, level).IsFirstCycle(GetLevelIndex(level, type));
}

LevelType DefaultLevelsService::GetLevelType(int level) const {
    const int c = _loop.CycleSize, f = _loop.FirstGymCycleSize, g = _loop.GymCycleSize;
    // Fixed ahead of all settings; GetLevelIndex gives this level boss index 0 to match.
    if (level == 2) return LevelType::Boss;
    auto byPosition = [&](int p) {
        if (p == _loop.BossLevelIndex) return LevelType::Boss;
        if (p == _loop.BonusLevelIndex) return LevelType::Bonus;
        return LevelType::Regular;
    };
    if (level <= f) {
        if (level == _loop.FirstGymLevelIndex + 1) return LevelType::Gym;
        if (level == _loop.BossLevelIndex + 1) return LevelType::Boss;
        if (level == _loop.BonusLevelIndex + 1) return LevelType::Bonus;
        // For level 0 the truncating remainder is -1 when the cycle is longer than 1, which
        // matches no special position counted from 0.
        return byPosition(Mod(level - 1, c));
    }
    // Past the first stretch, levels repeat in blocks of g. With f = 10, g = 20 and
    // SecondGymLevelIndex = 15, level 16 gives q = 5 = 15 - 10, a gym, and so does level 36.
    const int q = Mod(level - (f + 1), g);
    if (q == _loop.SecondGymLevelIndex - f) return LevelType::Gym;
    return byPosition(Mod(q, c));
}

int DefaultLevelsService::GetLevelIndex(int level, LevelType type) const {
    const int c = _loop.CycleSize, f = _loop.FirstGymCycleSize, g = _loop.GymCycleSize;
    if (level == 2) return 0;
    if (level <= f) {
        // Level 2 is a boss and uses up no regular entry, so levels 0, 1 and 3 get 0, 1 and 2. A
        // later boss in this stretch gets 1, because level 2 took 0.
        if (type == LevelType::Regular) return level > 2 ? level - 1 : level;
        return type == LevelType::Boss ? 1 : 0;
    }
    const int m = level - (f + 1);
    const int k = Div(m, g);
    if (type == LevelType::Gym) return k + 1;
    const int q = Mod(m, g);
    // Numbers the cycles after the first stretch, counting two for each finished block. With c =
    // 10, f = 10, g = 20 and RegularLevelsCycle = 7, level 34 gives m = 23, k = 1, q = 3 and base
    // = 3: a gym gets 2, a boss 4, a bonus 3 and a regular level 3 + 3 * 7 = 24.
    const int base = Div(q, c) + 2 * k + 1;
    if (type == LevelType::Boss) return base + 1;
    if (type == LevelType::Regular) return Mod(q, c) + base * _loop.RegularLevelsCycle;
    return base;
}

int DefaultLevelsService::GetRegularLevelsCycle() const { return _loop.RegularLevelsCycle; }

LevelType AdvancedLevelsService::GetLevelType(int level) const {
    level = std::max(level, 0);
    const int first = _loop.FirstCycleLevelsCount();
    return level < first ? Cyclic(_loop.FirstCycle, level) : Cyclic(_loop.SecondCycle, level - first);
}

int AdvancedLevelsService::GetLevelIndex(int level, LevelType type) const {
    // Counts the levels of this type from position 0 up to and including x: whole passes first,
    // then the started one. For the cycle Regular, Regular, Boss and x = 4, Regular gives 2 * 1 +
    // 2 = 4, and the callers subtract 1 for index 3. A type not met so far ends as -1.
    auto countIn = [type](const std::vector<LevelType>& cycle, int x) {
        if (cycle.empty()) throw std::logic_error("a levels cycle is empty");
        const int length = static_cast<int>(cycle.size());
        const int matches = static_cast<int>(std::count(cycle.begin(), cycle.end(), type));
        const int rest = x % length;
        return matches * (x / length) + static_cast<int>(std::count(cycle.begin(), cycle.begin() + rest + 1, type));
    };
    // The same clamp as in GetLevelType, so type and index describe the same level.
    level = std::max(level, 0);
    const int first = _loop.FirstCycleLevelsCount();
    if (level < first) return countIn(_loop.FirstCycle, level) - 1;
    // Indices run on from the first cycle: 2 matches repeated 3 times make the second cycle's
    // first match index 6.
    const int inFirst = static_cast<int>(std::count(_loop.FirstCycle.begin(), _loop.FirstCycle.end(), type));
    return countIn(_loop.SecondCycle, level - first) + inFirst * _loop.FirstCycleRepeatCount - 1;
}

int AdvancedLevelsService::GetRegularLevelsCycle() const { return _loop.RegularLevelsCycle; }

// Reads the settings directly, so it works before Initialize and does not loop: an index past the
// end gives null. The pointer refers into the settings' own list.
const LevelData* BaseLevelsService::FindLevelOfType(LevelType type, int index) const {
    const std::vector<LevelData>* levels = _settings.Levels(type);
    if (!levels || index < 0 || static_cast<size_t>(index) >= levels->size()) return nullptr;
    return &(*levels)[static_cast<size_t>(index)];
}

}  // namespace Game
