#pragma once
// What the monster unlock popup needs to show a monster in 3D: the assets to load first, and one size's
// model, idle, under a parent of the popup's.
//
//     co_await loader.Load(models.GetLoadableAssets(MonsterType::Bat));
//     MonsterEvolutionView& small = models.CreatePreviewModel(MonsterType::Bat, MonsterSize::Small, stage);
#include "engine/scene/GameObject.h"
#include "game/foundation/assets/ILoadableAsset.h"
#include "game/foundation/datatypes/MonsterEnums.h"

#include <vector>

namespace Game {

class MonsterEvolutionView;

class IMonsterPreviewModels {
public:
    virtual ~IMonsterPreviewModels() = default;
    virtual std::vector<ILoadableAsset*> GetLoadableAssets(MonsterType type) = 0;
    /// Throws when the monster has no such size.
    virtual MonsterEvolutionView& CreatePreviewModel(MonsterType type, MonsterSize size, qv::GameObject& parent) = 0;
};

}  // namespace Game
