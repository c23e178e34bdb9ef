#pragma once
// The monsters' authored settings as the level loader needs them.
//
//     MonstersSettingsCatalogue catalogue{monstersSettings};
//     context.BindInstance<ILevelMonstersCatalogue, MonstersSettingsCatalogue>(catalogue);
//
// Monster models are baked and loaded by the monsters factory when a monster is made, so a type has no assets
// that must load before it spawns: the loader's wait for them ends at once.
// Lifetime: holds the settings by reference; they live as long as the root context.
#include "game/foundation/settings/MonstersSettings.h"
#include "game/gameplay/level/ILevelMonstersCatalogue.h"

namespace Game {

class MonstersSettingsCatalogue : public ILevelMonstersCatalogue {
public:
    explicit MonstersSettingsCatalogue(MonstersSettings& settings) : _settings(settings) {}

    void Initialize() override { _settings.Initialize(); }
    int GetCost(MonsterSize size) const override { return _settings.GetCost(size); }
    qv::Vec3 CompanionPosition() const override {
        return {_settings.CompanionPosition.x, _settings.CompanionPosition.y, _settings.CompanionPosition.z};
    }
    std::vector<ILoadableAsset*> GetLoadableAssets(MonsterType) override { return {}; }

private:
    MonstersSettings& _settings;
};

}  // namespace Game
