/*
 * Completes the per-monster records after reading and answers lookups by type, size and formation
 * slot. Initialize has to run before monster data is requested: it builds the index by type and
 * fills in standard models and clips where none were authored. Lookups of a type or clip throw
 * when nothing matches, whereas those by size or slot fall back to null or zero. Check tests the
 * tuning values and does not depend on that index.
 */
#include "game/foundation/settings/MonstersSettings.h"

#include <stdexcept>
#include <string>

namespace Game {

namespace {

// Standard adds one clip for each entry here, so a type left out would make GetAnimationData throw
// for standard monsters.
constexpr MonsterAnimationType kAnimationTypes[] = {MonsterAnimationType::Attack, MonsterAnimationType::BattleCry,
                                                    MonsterAnimationType::Damage, MonsterAnimationType::Die,
                                                    MonsterAnimationType::Idle,   MonsterAnimationType::Running};

/// The baked clip of each animation type: the body plans name them after the game's triggers.
std::string ClipName(MonsterAnimationType type) {
    // Die is the one type whose clip is not called by its enum name; Attack, for example, plays
    // "Attack".
    return type == MonsterAnimationType::Die ? "Dying" : std::string(qv::EnumName(type));
}

}  // namespace

// The reference points into Animations and lasts until that vector changes.
const MonsterAnimationData& MonsterEvolutionData::GetAnimationData(MonsterAnimationType type) const {
    for (const auto& animation : Animations)
        if (animation.Type == type) return animation;
    throw std::out_of_range("MonsterEvolutionData " + Model + ": no animation of type " + std::string(qv::EnumName(type)));
}

MonsterEvolutionData MonsterEvolutionData::Standard(MonsterType type, MonsterSize size) {
    MonsterEvolutionData data;
    data.Model = "models/creatures/" + std::string(qv::EnumName(type)) + "_" + std::string(qv::EnumName(size));
    for (auto animation : kAnimationTypes) data.Animations.push_back({animation, ClipName(animation), 1});
    return data;
}

// MonsterSize is used directly as the position, so Evolutions must be ordered Small, Medium,
// Large. Before Initialize, a record without authored evolutions returns null here.
const MonsterEvolutionData* MonsterSettingsData::GetEvolutionData(MonsterSize size) const {
    const auto index = static_cast<size_t>(size);
    return index < Evolutions.size() ? &Evolutions[index] : nullptr;
}

void MonstersSettings::Initialize() {
    // Clearing first lets Initialize run again. Evolutions filled in by an earlier run are no
    // longer empty and are kept.
    _byType.clear();
    for (size_t i = 0; i < _data.size(); ++i) {
        auto& data = _data[i];
        if (!_byType.emplace(data.Type, i).second)
            throw std::invalid_argument("MonstersSettings: _data lists " + std::string(qv::EnumName(data.Type)) + " twice");
        // Authored evolutions replace the standard set as a whole; the two are never merged.
        if (data.Evolutions.empty())
            for (auto size : {MonsterSize::Small, MonsterSize::Medium, MonsterSize::Large})
                data.Evolutions.push_back(MonsterEvolutionData::Standard(data.Type, size));
    }
}

// Until Initialize has run the index is empty and every type throws; HasMonsterData tests for a
// type without throwing.
const MonsterSettingsData& MonstersSettings::GetMonsterData(MonsterType type) const {
    auto found = _byType.find(type);
    if (found == _byType.end())
        throw std::out_of_range("MonstersSettings: no monster data for " + std::string(qv::EnumName(type)));
    return _data.at(found->second);
}

int32_t MonstersSettings::GetCost(MonsterSize size) const {
    switch (size) {
    case MonsterSize::Small: return SmallMonsterCost;
    case MonsterSize::Medium: return MediumMonsterCost;
    case MonsterSize::Large: return LargeMonsterCost;
    }
    // Reached when the value is none of the named sizes, for instance one cast from a number.
    return 0;
}

float MonstersSettings::GetHealthPoints(MonsterSize size) const {
    const auto index = static_cast<size_t>(size);
    return index < _healthPoints.size() ? _healthPoints[index] : 0.0f;
}

qv::Vec3 MonstersSettings::GetFightPosition(int index, int total, MonsterCategory category) const {
    // Subtracting half the line's width centres it on x = 0. At a spacing of 2.2, three monsters
    // stand at -2.2, 0 and 2.2, two at -1.1 and 1.1, and a single one at 0.
    const float x = PositionSpacing * static_cast<float>(index) - PositionSpacing * static_cast<float>(total - 1) * 0.5f;
    return {x, 0, category == MonsterCategory::Good ? -PositionOffset : PositionOffset};
}

SplinePosition MonstersSettings::GetSquadPosition(int index, int maxIndex) const {
    // maxIndex is compared as a squad size, not as a last index: 3 picks the three-slot table and
    // any other value the two-slot one.
    const auto& table = maxIndex == 3 ? _largeSquadOffset : _smallSquadOffset;
    const size_t limit = maxIndex == 3 ? 3 : 2;
    // The negative test comes first because the cast to size_t would turn -1 into a huge number.
    // The limit holds even if the table is longer, so index 2 in a two-slot squad gives the
    // default position.
    if (index < 0 || static_cast<size_t>(index) >= limit || static_cast<size_t>(index) >= table.size()) return {};
    return table[static_cast<size_t>(index)].ToSplinePosition();
}

SplinePosition MonstersSettings::GetCenterSquadPosition() const {
    // Reads the three-slot table whatever the squad's size, so its first entry must be the centre
    // slot.
    return _largeSquadOffset.empty() ? SplinePosition{} : _largeSquadOffset.front().ToSplinePosition();
}

void MonstersSettings::Check(qv::RecordReader& reader) const {
    // Exactly three, because GetHealthPoints uses the size as the index and would return 0 health
    // for a missing entry.
    reader.Require(_healthPoints.size() == 3, "_healthPoints", "must give the health of Small, Medium and Large");
    for (float health : _healthPoints) reader.Require(health > 0, "_healthPoints", "must be above 0");
    reader.Require(_smallSquadOffset.size() >= 2, "_smallSquadOffset", "must hold two slots");
    reader.Require(_largeSquadOffset.size() >= 3, "_largeSquadOffset", "must hold three slots");
    reader.Require(RunningSpeedZ > 0, "RunningSpeedZ", "must be above 0, or the squad never reaches the arena");
    reader.Require(LocalSpeed > 0, "LocalSpeed", "must be above 0, or a monster never reaches its slot");
    reader.Require(OffsetLerp > 0 && OffsetLerp <= 1, "OffsetLerp", "must lie in (0, 1]");
    // The four durations are tested together, so a bad value in any of them is reported under
    // PulseDuration.
    reader.Require(PulseDuration > 0 && UpgradeDuration > 0 && DowngradeDuration > 0 && DesaturateDuration > 0,
                   "PulseDuration", "every effect must last more than 0");
    reader.Require(SmallMonsterCost >= 1 && MediumMonsterCost >= 1 && LargeMonsterCost >= 1, "SmallMonsterCost",
                   "monster costs must be at least 1");
}

}  // namespace Game
