#pragma once
// The level loader's view of the monsters settings. Monster models are loaded by the monsters factory
// through the shared model cache when a monster is first made, so a type has no assets to preload here.
#include "game/foundation/settings/MonstersSettings.h"
#include "game/gameplay/level/ILevelMonstersCatalogue.h"

namespace Game {

class LevelMonstersCatalogue final : public ILevelMonstersCatalogue {
public:
    explicit LevelMonstersCatalogue(MonstersSettings& settings) : _settings(settings) {}

    void Initialize() override { _settings.Initialize(); }
    int GetCost(MonsterSize size) const override { return _settings.GetCost(size); }
    qv::Vec3 CompanionPosition() const override { return _settings.CompanionPosition.ToVec3(); }
    std::vector<ILoadableAsset*> GetLoadableAssets(MonsterType) override { return {}; }

private:
    MonstersSettings& _settings;
};

}  // namespace Game
