#pragma once
// The monster unlock popup's models, made by the monsters' own factory from the assets the level loader
// loads for a monster in play.
//
// Lifetime: holds both by reference; the root context owns them.
#include "game/gameplay/level/ILevelMonstersCatalogue.h"
#include "game/gameplay/monsters/MonstersFactory.h"
#include "game/ui/popups/IMonsterPreviewModels.h"

namespace Game {

class MonsterPreviewModels final : public IMonsterPreviewModels {
public:
    MonsterPreviewModels(ILevelMonstersCatalogue& catalogue, MonstersFactory& factory)
        : _catalogue(catalogue), _factory(factory) {}

    std::vector<ILoadableAsset*> GetLoadableAssets(MonsterType type) override { return _catalogue.GetLoadableAssets(type); }
    MonsterEvolutionView& CreatePreviewModel(MonsterType type, MonsterSize size, qv::GameObject& parent) override {
        return _factory.CreatePreviewView(type, size, parent);
    }

private:
    ILevelMonstersCatalogue& _catalogue;
    MonstersFactory& _factory;
};

}  // namespace Game
