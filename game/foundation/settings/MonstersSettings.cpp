#include "game/foundation/settings/MonstersSettings.h"

#include "game/foundation/core/App.h"

#include <stdexcept>

namespace Game {

void MonstersSettings::Initialize(const std::filesystem::path& settingsFolder) {
    _byType.clear();
    _fablets.clear();
    if (App::IsDevVersion() && !settingsFolder.empty())
        for (const std::string& name : FabletsNames)
            _fablets.push_back(qv::ReadRecordFile<MonsterSettingsData>(settingsFolder / (FabletsPath + name + ".json")));
    for (std::vector<MonsterSettingsData>* list : {&_data, &_fablets})
        for (MonsterSettingsData& data : *list)
            if (!_byType.emplace(data.Type, &data).second)
                throw std::logic_error("MonstersSettings: " + std::string(qv::EnumName(data.Type)) + " is listed twice");
}

MonsterSettingsData& MonstersSettings::GetMonsterData(MonsterType type) {
    if (_byType.empty()) Initialize();
    auto it = _byType.find(type);
    if (it == _byType.end()) throw std::out_of_range("MonstersSettings: no asset for " + std::string(qv::EnumName(type)));
    return *it->second;
}

int MonstersSettings::GetCost(MonsterSize size) const {
    switch (size) {
    case MonsterSize::Small: return SmallMonsterCost;
    case MonsterSize::Medium: return MediumMonsterCost;
    case MonsterSize::Large: return LargeMonsterCost;
    }
    return 0;
}

float MonstersSettings::GetHealthPoints(MonsterSize size) const {
    const auto index = static_cast<size_t>(size);
    return index < _healthPoints.size() ? _healthPoints[index] : 0;
}

qv::Vec3 MonstersSettings::GetFightPosition(int index, int total, MonsterCategory category) const {
    const float x = PositionSpacing * static_cast<float>(index) - PositionSpacing * static_cast<float>(total - 1) * 0.5f;
    return {x, 0, category == MonsterCategory::Good ? -PositionOffset : PositionOffset};
}

SplinePosition MonstersSettings::GetSquadPosition(int index, int maxIndex) const {
    const std::vector<SplinePosition>& offsets = maxIndex == 3 ? _largeSquadOffset : _smallSquadOffset;
    const int count = maxIndex == 3 ? 3 : 2;
    if (index < 0 || index >= count || static_cast<size_t>(index) >= offsets.size()) return {0, 0};
    return offsets[static_cast<size_t>(index)];
}

SplinePosition MonstersSettings::GetCenterSquadPosition() const {
    return _largeSquadOffset.empty() ? SplinePosition{0, 0} : _largeSquadOffset.front();
}

void MonstersSettings::Check(qv::RecordReader& reader) const {
    reader.Require(SmallMonsterCost >= 1 && MediumMonsterCost >= 1 && LargeMonsterCost >= 1, "SmallMonsterCost",
                   "every size's cost must be at least 1");
    reader.Require(_healthPoints.size() == 3, "_healthPoints", "must hold the health of the three sizes");
    reader.Require(_smallSquadOffset.size() >= 2, "_smallSquadOffset", "must hold two places");
    reader.Require(_largeSquadOffset.size() >= 3, "_largeSquadOffset", "must hold three places");
    for (size_t i = 0; i < _data.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            reader.Require(_data[i].Type != _data[j].Type, "_data[" + std::to_string(i) + "].Type", "is listed twice");
}

}  // namespace Game
