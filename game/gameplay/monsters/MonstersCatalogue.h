#pragma once
// What the level loader asks of the monsters' settings: gate costs, the companion's place, and the baked
// models a monster type needs before it spawns.
//
//     MonstersCatalogue catalogue{monstersSettings, models};
//     for (ILoadableAsset* asset : catalogue.GetLoadableAssets(MonsterType::Cat)) co_await asset->LoadAsync();
//
// A model loads into the shared model cache on a later tick; a load that fails is logged and counts as done,
// so the factory then reports the missing model by name.
// Releasing an asset lets the cache forget its model once no monster shows it, so what a level no longer
// needs is loaded again, under the next level's cover, when a later level meets that monster.
// Lifetime: lives as long as the root context; its assets are made once per model and kept.
#include "engine/assets/ModelLoader.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/gameplay/level/ILevelMonstersCatalogue.h"

#include <map>
#include <memory>
#include <string>

namespace Game {

class MonstersCatalogue : public ILevelMonstersCatalogue {
public:
    MonstersCatalogue(MonstersSettings& settings, qv::ModelCache& models);
    ~MonstersCatalogue() override;

    void Initialize() override { _settings.Initialize(); }
    int GetCost(MonsterSize size) const override { return _settings.GetCost(size); }
    qv::Vec3 CompanionPosition() const override { return _settings.CompanionPosition.ToVec3(); }
    /// The models of the type's three evolutions; throws std::out_of_range for a type without data.
    std::vector<ILoadableAsset*> GetLoadableAssets(MonsterType type) override;

private:
    class ModelAsset;
    MonstersSettings& _settings;
    qv::ModelCache& _models;
    std::map<std::string, std::unique_ptr<ModelAsset>> _assets;
};

}  // namespace Game
