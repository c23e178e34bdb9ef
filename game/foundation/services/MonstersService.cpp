/*
 * Picks squads, enemy teams, boss monsters and companions, mostly by favouring the monsters used
 * least so far. The constructor settles the unlock queue first, because the progress entries in
 * the state model are built from it. Selection then reads those entries, orders them by a usage
 * counter, and raises the counter of what it picked, so a pick influences later ones. Enemy, gym
 * and boss picks change the entries in memory, while regular squad, companion, progress and offer
 * calls also save them. Fablets mode takes fixed picks and leaves the counters alone.
 */
#include "game/foundation/services/MonstersService.h"

#include "framework/extensions/RandomExtensions.h"
#include "game/foundation/core/App.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

namespace Game {

namespace {
// Wraps any position into the list, negative ones included: with three entries, position -1 gives
// ((-1 % 3) + 3) % 3 = 2, the last one. The empty check must come first, since the modulo would
// otherwise divide by zero.
template <class T>
T Cyclic(const std::vector<T>& list, int position, T none) {
    if (list.empty()) return none;
    const int count = static_cast<int>(list.size());
    return list[static_cast<size_t>(((position % count) + count) % count)];
}

// The map keeps pointers into the settings vector, so that vector must not grow, shrink or be
// reordered while the service lives. A type listed twice stops construction instead of silently
// keeping one of the two sprites.
void FillSprites(std::vector<MonsterSpriteData>& data, std::map<MonsterType, SpriteReference*>& map, const char* what) {
    for (MonsterSpriteData& sprite : data)
        if (!map.emplace(sprite.Type, &sprite.LoadableSprite).second)
            throw std::invalid_argument(std::string("MonstersService: ") + what + " lists " +
                                        std::string(qv::EnumName(sprite.Type)) + " twice");
}

// Large stays Large, so growing can't step past the last size.
MonsterSize Grow(MonsterSize size) { return size == MonsterSize::Small ? MonsterSize::Medium : MonsterSize::Large; }
}  // namespace

MonstersService::MonstersService(MonstersServiceSettings& settings, GameModel& model, MonstersStateModel& state,
                                 const ILevelsService& levels, const GymLevelSettings& gym, StorageUtil& storage)
    : _settings(settings), _model(model), _state(state), _levels(levels), _gym(gym) {
    qv::PreferencesStore& store = storage.Store();
    // A store without player state means a new player, who gets the current queue. The marker key
    // keeps that choice on later launches, when player state exists; without it the same player
    // would fall to the legacy queue and the unlock order would change.
    if (!store.HasKey(PlayerStateData::PlayerStateKey) || store.HasKey(NewMonstersQueueKey)) {
        _unlockQueue = settings.UnlockQueue;
        store.SetInt(NewMonstersQueueKey, 1);  // committed with the next save
    } else {
        _unlockQueue = settings.UnlockQueueLegacy;
    }
    FillSprites(settings.SmallSpritesData, _smallSprites, "SmallSpritesData");
    FillSprites(settings.MediumSpritesData, _mediumSprites, "MediumSpritesData");
    FillSprites(settings.PreviewSpritesData, _largeSprites, "PreviewSpritesData");
    // Entries have to exist for the chosen queue before saved progress is loaded into the state.
    _state.Initialize(_unlockQueue, settings.FreeAmount);
    if (App::IsProgressAvailable()) _state.LoadState();
}

// Const, yet it returns a mutable entry: the entries belong to the state model, and the setters in
// the header write through this reference. They don't save, so a caller using them follows up with
// SaveMonstersState.
MonsterProgressData& MonstersService::Entry(MonsterType type) const {
    auto found = _state.ProgressDataByType().find(type);
    if (found == _state.ProgressDataByType().end())
        throw std::out_of_range("MonstersService: " + std::string(qv::EnumName(type)) + " is not in the unlock queue");
    return *found->second;
}

// Gate indices are ranks in a sorted list of owned monsters, 0 being the one most due to play.
// Equal indices yield the same type, and the result follows the order of `indices`.
std::vector<MonsterType> MonstersService::GetGoodMonsters(std::span<const MonsterIndex> indices, int level,
                                                          std::span<const MonsterType> excluded) {
    std::vector<MonsterType> result;
    const std::vector<MonsterType>* fixed = _model.IsFabletsMode ? &_settings.GoodFablets
                                            : _model.LevelType == LevelType::Creative ? &_settings.CreativeMonsters
                                                                                      : nullptr;
    // Fixed lists wrap around when an index exceeds their length, and return before any counter or
    // save is touched. Fablets mode wins over a creative level.
    if (fixed) {
        for (MonsterIndex index : indices) result.push_back(Cyclic(*fixed, static_cast<int>(index), MonsterType::Unknown));
        return result;
    }
    std::vector<MonsterProgressData*> owned;
    for (MonsterType type : _unlockQueue)
        if (Entry(type).State == MonsterProgressState::Owned) owned.push_back(&Entry(type));
    const int count = static_cast<int>(owned.size());
    // Lower keys play sooner. With six owned monsters at level 10, one with counter 4 last used at
    // level 9 gets 4 + 3 = 7, one with counter 5 last used at level 6 gets 5 + 6 - 10 = 1, and an
    // excluded one with counter 2 gets 8. Exclusion is thus a penalty, not a ban, so a small
    // collection can still fill every gate. The 64-bit sums keep large counters from overflowing.
    auto key = [&](const MonsterProgressData* entry) {
        const int64_t g = entry->GoodCounter;
        if (std::find(excluded.begin(), excluded.end(), entry->Type()) != excluded.end()) return g + count;
        const int64_t since = static_cast<int64_t>(level) - entry->LastTeamLevel;
        if (since == 1 || since == 2) return g + count / 2;
        return g + entry->LastTeamLevel - level;
    };
    std::stable_sort(owned.begin(), owned.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    // A set, so a monster standing at several gates is counted once for the level.
    std::set<int> picked;
    for (MonsterIndex index : indices) {
        const int i = static_cast<int>(index);
        // This throws before any entry is changed, so a failed request leaves the counters as they
        // were.
        if (i >= count)
            throw std::out_of_range("MonstersService: gate index " + std::to_string(i) + " needs more than the " +
                                    std::to_string(count) + " owned monsters");
        result.push_back(owned[static_cast<size_t>(i)]->Type());
        picked.insert(i);
    }
    for (int i : picked) {
        owned[static_cast<size_t>(i)]->LastTeamLevel = level;
        qv::SaturatingIncrement(owned[static_cast<size_t>(i)]->GoodCounter);
    }
    _state.SaveState();
    return result;
}

// Fablets mode is checked before the level type, so it overrides gym and creative levels too. The
// two fixed teams don't touch the counters.
BadMonstersTeamData MonstersService::GetBadMonsters(int level) {
    if (_model.IsFabletsMode) return _settings.FabletsBadTeam.ToTeam();
    const LevelType type = _levels.GetLevelType(level);
    if (type == LevelType::Gym) return GetGymTeam(level);
    if (type == LevelType::Creative) return _settings.CreativeBadTeam.ToTeam();
    return GetRegularTeam(level);
}

// Tries three sources in turn: the authored preset for this gym index, a window of the queue
// ending at the next locked monster, and, once nothing is locked, the three types with the lowest
// gym counter. Slots run Small, Medium, Large.
BadMonstersTeamData MonstersService::GetGymTeam(int level) {
    const std::array sizes{MonsterSize::Small, MonsterSize::Medium, MonsterSize::Large};
    std::array<MonsterType, 3> types{};
    const int gymIndex = _levels.GetLevelIndex(level, LevelType::Gym);
    if (gymIndex >= 0 && static_cast<size_t>(gymIndex) < _gym.LevelPresets.size()) {
        const auto& preset = _gym.LevelPresets[static_cast<size_t>(gymIndex)].MonsterTypes;
        if (preset.size() < 3) throw std::invalid_argument("GymLevelSettings: a preset needs three types");
        std::copy_n(preset.begin(), 3, types.begin());
    } else if (const int locked = GetUnlockIndex(GetNextLockedMonster()); GetNextLockedMonster() != MonsterType::Unknown) {
        // The locked monster lands in the last slot and so appears Large, after its two
        // predecessors in the queue. If it sits at index 1 of ten, the slots read -1, 0 and 1, and
        // -1 wraps to index 9.
        for (int slot = 0; slot < 3; ++slot) types[static_cast<size_t>(slot)] = Cyclic(_unlockQueue, locked - 2 + slot, MonsterType::Unknown);
    } else {
        std::vector<MonsterProgressData*> entries;
        for (const auto& entry : _state.ProgressData()) entries.push_back(entry.get());
        std::stable_sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->GymCounter < b->GymCounter; });
        if (entries.size() < 3) throw std::logic_error("MonstersService: a gym team needs three monsters in the queue");
        for (size_t slot = 0; slot < 3; ++slot) types[slot] = entries[slot]->Type();
    }
    // Presets are counted as well, so each preset type must be in the unlock queue or Entry
    // throws.
    for (MonsterType chosen : types) qv::SaturatingIncrement(Entry(chosen).GymCounter);
    return BadMonstersTeamData(types, sizes);
}

BadMonstersTeamData MonstersService::GetRegularTeam(int level) {
    // The seed depends on the level alone, so the random draws below repeat for the same level.
    // Their order matters: adding, removing or moving a draw changes the sizes of existing levels.
    qv::Random random(static_cast<uint64_t>(static_cast<int64_t>(level) + 1));
    std::vector<MonsterProgressData*> candidates;
    for (const auto& entry : _state.ProgressData())
        if (entry->State != MonsterProgressState::Locked) candidates.push_back(entry.get());
    auto key = [level](const MonsterProgressData* entry) {
        // Monsters fielded fewer than four levels ago sort behind the rest: at level 10, one last
        // seen at level 7 goes last, while one from level 6 competes by its counter. They stay in
        // the list, so a short roster can still supply three.
        return static_cast<int64_t>(level) - entry->LastBossTeamLevel < 4 ? std::numeric_limits<int32_t>::max() : entry->BadCounter;
    };
    std::stable_sort(candidates.begin(), candidates.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    if (candidates.size() < 3)
        throw std::logic_error("MonstersService: an enemy team needs three unlocked monsters, " +
                               std::to_string(candidates.size()) + " are");
    std::array<MonsterType, 3> types{candidates[0]->Type(), candidates[1]->Type(), candidates[2]->Type()};
    // The first level leaves the third slot empty. The insertion below can't refill it, because in
    // the first cycle it uses slot 0 or 1.
    if (level == 0) types[2] = MonsterType::Unknown;

    // At least 1, because the cycle is a divisor on the next line.
    const int cycle = std::max(1, _settings.RegularLevelsCycle);
    const int c = _levels.GetLevelIndex(level, LevelType::Regular) % cycle;
    std::array sizes{MonsterSize::Small, MonsterSize::Small, MonsterSize::Small};
    int inserted = -1;
    const MonsterType locked = GetNextLockedMonster();
    // Previews the next locked monster on every level of the first cycle and on odd positions
    // afterwards. Candidates exclude locked monsters, so the replacement can't duplicate a
    // teammate.
    if ((c % 2 != 0 || level < cycle) && locked != MonsterType::Unknown) {
        if (level < cycle) {
            // The parity stays 0 or 1 even for a negative position. Even positions put a Small
            // preview in slot 0, odd ones a Medium preview in slot 1.
            inserted = ((c % 2) + 2) % 2;
            sizes[static_cast<size_t>(inserted)] = inserted == 0 ? MonsterSize::Small : MonsterSize::Medium;
        } else {
            inserted = Zelmo::RandomExtensions::NextInt(random, 0, 2);
            sizes[static_cast<size_t>(inserted)] = c == 1 ? MonsterSize::Medium : MonsterSize::Large;
        }
        types[static_cast<size_t>(inserted)] = locked;
    }
    const int target = _settings.GetBossTeamLevelRange(level).GetRandomValue(random);
    const int start = Zelmo::RandomExtensions::NextInt(random, 0, 2);
    auto weight = [&] {
        int sum = 0;
        for (MonsterSize size : sizes) sum += static_cast<int>(size) + 1;
        return sum;
    };
    // Grows one slot per pass, round robin: from start 1 the order is 1, 2, 0, 1 and so on. The
    // previewed monster keeps its size. Six passes visit each slot twice, enough to take Small to
    // Large, so the cap of ten just ends the loop when the target is out of reach.
    for (int pass = 0; weight() < target && pass != 10; ++pass) {
        const int slot = (start + pass) % 3;
        if (slot == inserted || sizes[static_cast<size_t>(slot)] == MonsterSize::Large) continue;
        sizes[static_cast<size_t>(slot)] = Grow(sizes[static_cast<size_t>(slot)]);
    }
    // Counting waits until the team is final, so a candidate displaced by the preview keeps its
    // old counters and remains due.
    for (MonsterType chosen : types) {
        if (chosen == MonsterType::Unknown) continue;
        Entry(chosen).LastBossTeamLevel = level;
        qv::SaturatingIncrement(Entry(chosen).BadCounter);
    }
    return BadMonstersTeamData(types, sizes);
}

// While something is locked, the next locked monster is the boss; afterwards the lowest boss
// counter decides, and the strict comparison gives ties to the earlier entry. Either way the
// appearance is counted.
MonsterType MonstersService::GetBossMonster() {
    if (_model.IsFabletsMode) return MonsterType::Puddlebeak;
    MonsterType chosen = GetNextLockedMonster();
    if (chosen == MonsterType::Unknown) {
        const auto progress = _state.ProgressData();
        if (progress.empty()) throw std::logic_error("MonstersService: the unlock queue is empty");
        const MonsterProgressData* lowest = progress.front().get();
        for (const auto& entry : progress)
            if (entry->BossCounter < lowest->BossCounter) lowest = entry.get();
        chosen = lowest->Type();
    }
    qv::SaturatingIncrement(Entry(chosen).BossCounter);
    return chosen;
}

MonsterType MonstersService::GetCompanionMonster() {
    if (_model.IsFabletsMode) return MonsterType::Tidehorn;
    MonsterProgressData* lowest = nullptr;
    for (MonsterType type : _settings.CompanionsQueue) {
        auto found = _state.ProgressDataByType().find(type);
        // Companions missing from the unlock queue are skipped here, whereas Entry would throw for
        // them.
        if (found == _state.ProgressDataByType().end() || found->second->State != MonsterProgressState::Owned) continue;
        if (!lowest || found->second->BonusCounter < lowest->BonusCounter) lowest = found->second;
    }
    if (!lowest) throw std::logic_error("MonstersService: no monster of the companions queue is owned");
    qv::SaturatingIncrement(lowest->BonusCounter);
    _state.SaveState();
    return lowest->Type();
}

MonsterType MonstersService::GetNextLockedMonster() const {
    for (const auto& entry : _state.ProgressData())
        if (entry->State == MonsterProgressState::Locked) return entry->Type();
    return MonsterType::Unknown;
}

int MonstersService::GetUnlockIndex(MonsterType type) const {
    auto found = std::find(_unlockQueue.begin(), _unlockQueue.end(), type);
    return found == _unlockQueue.end() ? -1 : static_cast<int>(found - _unlockQueue.begin());
}

// Searches the steps from the end and takes the first one placed at or before the type in the
// queue. With steps at positions 0 and 5, position 7 uses the second and position 3 the first. The
// list must therefore follow queue order. Steps whose type isn't queued are ignored, and an
// unqueued type gets 0.
float MonstersService::GetProgressStep(MonsterType type) const {
    const int position = GetUnlockIndex(type);
    for (auto step = _settings.UnlockSteps.rbegin(); step != _settings.UnlockSteps.rend(); ++step) {
        const int stepPosition = GetUnlockIndex(step->Type);
        if (stepPosition >= 0 && stepPosition <= position) return step->Step;
    }
    return 0;
}

// Changes progress but not the state; UnlockMonster does that separately.
Zelmo::FloatRange MonstersService::UpdateMonsterProgress(MonsterType type) {
    MonsterProgressData& entry = Entry(type);
    const float before = entry.UnlockProgress;
    entry.UnlockProgress = before + GetProgressStep(type);
    _state.SaveState();
    return {before, entry.UnlockProgress};
}

int MonstersService::GetUnlockedMonstersCount() const {
    int count = 0;
    for (const auto& entry : _state.ProgressData()) count += entry->State == MonsterProgressState::Unlocked;
    return count;
}

int MonstersService::GetNotOwnedMonstersCount() const {
    int count = 0;
    for (const auto& entry : _state.ProgressData()) count += entry->State != MonsterProgressState::Owned;
    return count;
}

std::vector<MonsterType> MonstersService::GetMonstersForOffer() const {
    std::vector<MonsterType> types;
    for (const auto& entry : _state.ProgressData())
        if (entry->State == MonsterProgressState::Unlocked && !entry->IsOffered) types.push_back(entry->Type());
    return types;
}

// Marked monsters drop out of later offers: with five available, a call for three leaves two for
// the next. A negative amount yields an empty list.
std::vector<MonsterType> MonstersService::GetMonstersForOffer(int amount) {
    std::vector<MonsterType> types = GetMonstersForOffer();
    if (amount < 0) amount = 0;
    if (types.size() > static_cast<size_t>(amount)) types.resize(static_cast<size_t>(amount));
    for (MonsterType type : types) Entry(type).IsOffered = true;
    _state.SaveState();
    return types;
}

// Prefers the first locked monster in queue order, then the first unlocked one; Unknown means
// everything is owned. Nothing is marked as offered.
MonsterType MonstersService::GetOfferMonster() const {
    std::vector<MonsterProgressData*> notOwned;
    for (MonsterType type : _unlockQueue)
        if (Entry(type).State != MonsterProgressState::Owned) notOwned.push_back(&Entry(type));
    auto rank = [](MonsterProgressState state) {
        return state == MonsterProgressState::Locked ? 0 : state == MonsterProgressState::Unlocked ? 1 : 2;
    };
    std::stable_sort(notOwned.begin(), notOwned.end(), [&](auto* a, auto* b) { return rank(a->State) < rank(b->State); });
    return notOwned.empty() ? MonsterType::Unknown : notOwned.front()->Type();
}

MonsterType MonstersService::GetMonsterByIndex(int index) const {
    if (!HasMonsterIndex(index)) throw std::out_of_range("MonstersService: no monster at queue index " + std::to_string(index));
    return _unlockQueue[static_cast<size_t>(index)];
}

SpriteReference& MonstersService::GetSmallLoadableSprite(MonsterType type) const {
    auto found = _smallSprites.find(type);
    if (found == _smallSprites.end()) throw std::out_of_range("MonstersService: no small sprite for " + std::string(qv::EnumName(type)));
    return *found->second;
}

SpriteReference& MonstersService::GetMediumLoadableSprite(MonsterType type) const {
    auto found = _mediumSprites.find(type);
    if (found == _mediumSprites.end()) throw std::out_of_range("MonstersService: no medium sprite for " + std::string(qv::EnumName(type)));
    return *found->second;
}

SpriteReference& MonstersService::GetLargeLoadableSprite(MonsterType type) const {
    auto found = _largeSprites.find(type);
    if (found == _largeSprites.end()) throw std::out_of_range("MonstersService: no preview sprite for " + std::string(qv::EnumName(type)));
    return *found->second;
}

// Follows queue order, and one queued monster without a small sprite makes the whole call throw.
std::vector<SpriteReference*> MonstersService::GetSmallLoadableSprites() const {
    std::vector<SpriteReference*> sprites;
    for (MonsterType type : _unlockQueue) sprites.push_back(&GetSmallLoadableSprite(type));
    return sprites;
}

std::vector<SpriteReference*> MonstersService::GetLargeLoadableSprites(std::span<const MonsterType> types) const {
    std::vector<SpriteReference*> sprites;
    for (MonsterType type : types) sprites.push_back(&GetLargeLoadableSprite(type));
    return sprites;
}

}  // namespace Game
