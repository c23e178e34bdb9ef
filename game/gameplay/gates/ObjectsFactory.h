#pragma once
// The level's pooled objects: one pool per view type, each filed under a layer object below the level view.
// Building a level takes copies from the pools before making new ones, and tearing it down returns them all,
// so after the first levels a level is built without creating scene objects.
//
//     ObjectsFactory objects{levelView, lists..., templates, model};
//     objects.CreateMonsterGate(record, capacity);    // a pooled gate, initialised and posed
//     GemView& gem = objects.Instantiate<GemView>();
//     objects.Clear();                                 // every copy back in its pool; shared lists emptied
//
// The shared lists given at construction are the ones the gameplay controllers read: the factory appends each
// object it places and empties them on Clear. Kinds whose views live elsewhere (middle arenas, word letters)
// join with RegisterFactory where their views are known (the arenas in the root context, the letter under
// the level's letter place by the word's letters controller), naming the level object they are placed for.
// Lifetime: one for the scene, made by the root context; layers appear on first use under the level view.
#include "framework/core/TypeName.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/TemplatesSettings.h"
#include "game/gameplay/collectables/CollectableKinds.h"
#include "game/gameplay/gates/ChestGateView.h"
#include "game/gameplay/gates/EvoGateView.h"
#include "game/gameplay/gates/HealGateView.h"
#include "game/gameplay/gates/MonsterGateView.h"
#include "game/gameplay/gates/ZelmoFactory.h"
#include "game/gameplay/level/ILevelObjectsFactory.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/obstacles/ObstacleKinds.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace Game {

class ObjectsFactory final : public ILevelObjectsFactory {
public:
    enum class Layer : int32_t { Balls = 0, Gems = 1, Keys = 2, Orbs = 3, Gates = 4, Obstacles = 5, Arenas = 6 };

    ObjectsFactory(LevelView& levelView, Zelmo::ViewList<BallView>& balls, Zelmo::ViewList<EnergyView>& energies,
                   Zelmo::ViewList<GemView>& gems, Zelmo::ViewList<KeyView>& keys, Zelmo::ViewList<UpgraderView>& upgraders,
                   Zelmo::ViewList<DowngraderView>& downgraders, Zelmo::ViewList<MonsterGateView>& monsterGates,
                   Zelmo::ViewList<EvoGateView>& evoGates, Zelmo::ViewList<ChestGateView>& chestGates,
                   Zelmo::ViewList<HealGateView>& healGates, Zelmo::ViewList<ObstacleView>& obstacles,
                   Zelmo::ViewList<HealSphereView>& healSpheres, const TemplatesSettings& templates, GameModel& model);

    /// A T from the pool registered for T; throws naming T when none is.
    template <class T>
    T& Instantiate() {
        return Pool<T>().Instantiate();
    }
    /// The same, also appended to the shared obstacle list.
    template <class T>
    T& InstantiateObstacle() {
        T& obstacle = Pool<T>().Instantiate();
        _obstacles.push_back(&obstacle);
        return obstacle;
    }
    /// An egg, or a catching ball in the alternate-creatures mode; also appended to the shared ball list.
    BallView& InstantiateBall();

    /// Registers the pool of T (a second pool of one type throws). `placedFor`: the level object kind that
    /// CreateObject makes from it, for kinds the factory does not know itself.
    template <class T>
    void RegisterFactory(Zelmo::Template<T> original, qv::GameObject* parent, Zelmo::ViewList<T>* instances = nullptr,
                         LevelObjectType placedFor = LevelObjectType::Unknown) {
        auto pool = std::make_unique<ZelmoFactory<T>>(std::move(original), parent, instances);
        ZelmoFactory<T>* raw = pool.get();
        if (!_factories.emplace(std::type_index(typeid(T)), std::move(pool)).second)
            throw std::logic_error("ObjectsFactory: a pool of " + Zelmo::ShortTypeName<T>() + " is already registered");
        if (placedFor != LevelObjectType::Unknown)
            _placers[placedFor] = [raw]() -> qv::GameObject& { return raw->Instantiate().Owner(); };
    }
    template <class T>
    void RegisterFactory(Zelmo::Template<T> original, Layer layer, Zelmo::ViewList<T>* instances = nullptr,
                         LevelObjectType placedFor = LevelObjectType::Unknown) {
        RegisterFactory(std::move(original), &GetLayer(layer), instances, placedFor);
    }

    /// The layer's parent object under the level view, made on first request and named after the layer.
    qv::GameObject& GetLayer(Layer layer);

    // --- ILevelObjectsFactory ---
    void Clear() override;
    void CreateMonsterGate(const MonsterGateLevelData& gate, int capacity) override;
    void CreateEvoGate(const EvoGateLevelData& gate) override;
    void CreateChestGate(const ChestGateLevelData& gate) override;
    void CreateObstacle(const ObstacleLevelData& obstacle) override;
    void CreateSpikes(const SpikesData& spikes) override;
    void CreateObject(const ObjectLevelData& object) override;
    std::vector<MonsterGateLevelData> PrepareSceneLevel(LevelView& level,
                                                        const std::function<int(const MonsterGateLevelData&)>& capacityOf) override;

private:
    /// Lists every obstacle of type T laid out under `root`, inactive ones too, for the level's obstacle list.
    template <class T>
    void LoadObstacles(qv::GameObject& root) {
        for (T* obstacle : root.GetComponentsInChildren<T>(true)) _obstacles.push_back(obstacle);
    }
    template <class T>
    ZelmoFactory<T>& Pool() {
        auto found = _factories.find(std::type_index(typeid(T)));
        if (found == _factories.end())
            throw std::out_of_range("ObjectsFactory: no pool of " + Zelmo::ShortTypeName<T>() + " is registered");
        return static_cast<ZelmoFactory<T>&>(*found->second);
    }
    template <class T>
    void RegisterIfBuilt(const Zelmo::Template<T>& original, Layer layer, Zelmo::ViewList<T>* instances) {
        // A template the settings leave unnamed has no builder: that kind is simply not placed.
        if (original.Build) RegisterFactory(original, layer, instances);
    }
    template <class T>
    bool Has() const {
        return _factories.contains(std::type_index(typeid(T)));
    }

    qv::Handle<qv::GameObject> _levelRoot;
    std::map<Layer, qv::Handle<qv::GameObject>> _layers;
    std::map<std::type_index, std::unique_ptr<IZelmoFactory>> _factories;
    std::map<LevelObjectType, std::function<qv::GameObject&()>> _placers;
    std::unique_ptr<ZelmoFactory<BallView>> _eggs, _catchingBalls;
    Zelmo::ViewList<BallView>& _balls;
    Zelmo::ViewList<ObstacleView>& _obstacles;
    GameModel& _model;
};

}  // namespace Game
