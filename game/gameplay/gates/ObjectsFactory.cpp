/*
 * Turns level records into posed scene objects. The constructor makes a pool for each template
 * that has a builder; the Create methods take a copy from a pool, give it the record's data and
 * pose it, and Clear hands the copies back. A level already laid out in the scene goes through
 * PrepareSceneLevel instead, which sets up the views it finds and takes nothing from the pools.
 * Balls have two pools of their own, because the other pools are keyed by view type and both ball
 * templates build a BallView.
 */
#include "game/gameplay/gates/ObjectsFactory.h"

#include "engine/core/Log.h"
#include "engine/serialization/Record.h"

namespace Game {
namespace {

void Pose(qv::GameObject& object, qv::Vec3 position, qv::Quat rotation) {
    object.SetPosition(position);
    object.SetRotation(rotation);
}

}  // namespace

ObjectsFactory::ObjectsFactory(LevelView& levelView, Zelmo::ViewList<BallView>& balls, Zelmo::ViewList<EnergyView>& energies,
                               Zelmo::ViewList<GemView>& gems, Zelmo::ViewList<KeyView>& keys,
                               Zelmo::ViewList<UpgraderView>& upgraders, Zelmo::ViewList<DowngraderView>& downgraders,
                               Zelmo::ViewList<MonsterGateView>& monsterGates, Zelmo::ViewList<EvoGateView>& evoGates,
                               Zelmo::ViewList<ChestGateView>& chestGates, Zelmo::ViewList<HealGateView>& healGates,
                               Zelmo::ViewList<ObstacleView>& obstacles, Zelmo::ViewList<HealSphereView>& healSpheres,
                               const TemplatesSettings& templates, GameModel& model)
    : _levelRoot(&levelView.Owner()), _balls(balls), _obstacles(obstacles), _model(model) {
    // These pools get no shared list: InstantiateBall appends to _balls itself. GetLayer already
    // works here because _levelRoot is set in the initialiser list.
    if (templates.SnarecapEggTemplate.Build)
        _eggs = std::make_unique<ZelmoFactory<BallView>>(templates.SnarecapEggTemplate, &GetLayer(Layer::Balls));
    if (templates.SnarecapTemplate.Build)
        _catchingBalls = std::make_unique<ZelmoFactory<BallView>>(templates.SnarecapTemplate, &GetLayer(Layer::Balls));
    RegisterIfBuilt(templates.EnergyTemplate, Layer::Orbs, &energies);
    RegisterIfBuilt(templates.GemTemplate, Layer::Gems, &gems);
    RegisterIfBuilt(templates.KeyTemplate, Layer::Keys, &keys);
    RegisterIfBuilt(templates.UpgraderTemplate, Layer::Orbs, &upgraders);
    RegisterIfBuilt(templates.DowngraderTemplate, Layer::Orbs, &downgraders);
    RegisterIfBuilt(templates.HealSphereTemplate, Layer::Orbs, &healSpheres);
    RegisterIfBuilt(templates.MonsterGateTemplate, Layer::Gates, &monsterGates);
    RegisterIfBuilt(templates.EvoGateTemplate, Layer::Gates, &evoGates);
    RegisterIfBuilt(templates.ChestGateTemplate, Layer::Gates, &chestGates);
    RegisterIfBuilt(templates.HealGateTemplate, Layer::Gates, &healGates);
    // Spikes and obstacles pass no list. Obstacles of every kind share one list of their base
    // type, which InstantiateObstacle fills; spikes join none. The view type is spelled out
    // because it cannot be deduced from nullptr.
    RegisterIfBuilt<SpikesSmallView>(templates.SpikesSmallTemplate, Layer::Obstacles, nullptr);
    RegisterIfBuilt<SpikesMediumView>(templates.SpikesMediumTemplate, Layer::Obstacles, nullptr);
    RegisterIfBuilt<SpikesLargeView>(templates.SpikesLargeTemplate, Layer::Obstacles, nullptr);
    RegisterIfBuilt<ObstacleAxeView>(templates.ObstacleAxeTemplate, Layer::Obstacles, nullptr);
    RegisterIfBuilt<ObstacleColumnView>(templates.ObstacleColumnTemplate, Layer::Obstacles, nullptr);
    RegisterIfBuilt<ObstacleHammerView>(templates.ObstacleHammerTemplate, Layer::Obstacles, nullptr);
    RegisterIfBuilt<ObstacleRailColumnView>(templates.ObstacleRailColumnTemplate, Layer::Obstacles, nullptr);
    RegisterIfBuilt<ObstacleRotatorView>(templates.ObstacleRotatorTemplate, Layer::Obstacles, nullptr);
    RegisterIfBuilt<ObstacleRotatorDoubleView>(templates.ObstacleRotatorDoubleTemplate, Layer::Obstacles, nullptr);
    RegisterIfBuilt<ObstacleSawView>(templates.ObstacleSawTemplate, Layer::Obstacles, nullptr);
}

qv::GameObject& ObjectsFactory::GetLayer(Layer layer) {
    // A layer whose object no longer exists is made again below, and its dead handle is
    // overwritten.
    if (auto found = _layers.find(layer); found != _layers.end())
        if (qv::GameObject* existing = found->second.Get()) return *existing;
    qv::GameObject* root = _levelRoot.Get();
    if (!root) throw std::logic_error("ObjectsFactory: the level view is gone");
    // Indexed by the enum's value, so names and Layer must keep the same order: Layer::Gates is 4
    // and picks "Gates".
    static constexpr const char* kNames[] = {"Balls", "Gems", "Keys", "Orbs", "Gates", "Obstacles", "Arenas"};
    qv::GameObject& made = root->CreateChild(kNames[static_cast<int>(layer)]);
    _layers[layer] = &made;
    return made;
}

BallView& ObjectsFactory::InstantiateBall() {
    // Catching balls need both the mode and their template; with the mode on and no such template,
    // eggs are used. With the mode off only eggs will do, so a missing egg template throws even if
    // catching balls exist.
    ZelmoFactory<BallView>* pool = _model.IsFabletsMode && _catchingBalls ? _catchingBalls.get() : _eggs.get();
    if (!pool) throw std::out_of_range("ObjectsFactory: no ball template is set");
    BallView& ball = pool->Instantiate();
    _balls.push_back(&ball);
    return ball;
}

// Pools, layers and registrations survive, ready for the next level. The ball and obstacle lists
// are filled by this class rather than by a pool, so they are emptied here, including obstacles
// that PrepareSceneLevel listed.
void ObjectsFactory::Clear() {
    for (auto& [type, pool] : _factories) pool->Clear();
    _balls.clear();
    if (_eggs) _eggs->Clear();
    if (_catchingBalls) _catchingBalls->Clear();
    _obstacles.clear();
}

// The capacity is the caller's; gate.Capacity is not read. Colour is only stored here, and
// MonsterGatesController paints it at the load event, so gates must be created before that.
void ObjectsFactory::CreateMonsterGate(const MonsterGateLevelData& gate, int capacity) {
    MonsterGateView& view = Instantiate<MonsterGateView>();
    view.Initialize(gate.Color, gate.MonsterSize);
    view.SetMonsterIndex(gate.MonsterIndex);
    view.SetChargeCapacity(capacity);
    view.SetTransform(gate.Position, gate.Rotation);
}

void ObjectsFactory::CreateEvoGate(const EvoGateLevelData& gate) {
    EvoGateView& view = Instantiate<EvoGateView>();
    view.SetType(gate.Type);
    view.SetChargeCapacity(gate.Capacity);
    view.SetMovable(gate.IsMovable);
    view.SetTransform(gate.Position, gate.Rotation);
}

void ObjectsFactory::CreateChestGate(const ChestGateLevelData& gate) {
    ChestGateView& view = Instantiate<ChestGateView>();
    view.SetRewards(gate.Rewards);
    view.SetChargeCapacity(gate.Capacity);
    view.SetTransform(gate.Position, gate.Rotation);
}

// An Unknown type is logged and skipped so the rest of the level still builds, but a known type
// whose template has no builder throws from Pool.
void ObjectsFactory::CreateObstacle(const ObstacleLevelData& obstacle) {
    ObstacleView* view = nullptr;
    switch (obstacle.Type) {
        case ObstacleType::RailColumn: view = &InstantiateObstacle<ObstacleRailColumnView>(); break;
        case ObstacleType::Hammer: view = &InstantiateObstacle<ObstacleHammerView>(); break;
        case ObstacleType::Saw: view = &InstantiateObstacle<ObstacleSawView>(); break;
        case ObstacleType::Column: view = &InstantiateObstacle<ObstacleColumnView>(); break;
        case ObstacleType::Rotator: view = &InstantiateObstacle<ObstacleRotatorView>(); break;
        case ObstacleType::Axe: view = &InstantiateObstacle<ObstacleAxeView>(); break;
        case ObstacleType::RotatorDouble: view = &InstantiateObstacle<ObstacleRotatorDoubleView>(); break;
        case ObstacleType::Unknown: break;
    }
    if (!view) {
        qv::Log::Warning("[ObjectsFactory] an obstacle of type {} is not placed", static_cast<int>(obstacle.Type));
        return;
    }
    view->Initialize(obstacle.IsInverted, obstacle.IsFlipped);
    view->SetTransform(obstacle.Position, obstacle.Rotation);
}

// Plain Instantiate keeps spikes out of the shared obstacle list.
void ObjectsFactory::CreateSpikes(const SpikesData& spikes) {
    SpikesBaseView* view = nullptr;
    switch (spikes.Size) {
        case SpikesSize::Small: view = &Instantiate<SpikesSmallView>(); break;
        case SpikesSize::Medium: view = &Instantiate<SpikesMediumView>(); break;
        case SpikesSize::Large: view = &Instantiate<SpikesLargeView>(); break;
    }
    if (view) view->SetTransform(spikes.Position, spikes.Rotation);
}

void ObjectsFactory::CreateObject(const ObjectLevelData& object) {
    qv::GameObject* placed = nullptr;
    switch (object.Type) {
        case LevelObjectType::Gem:
        // Helper shares the gem's view and pool, so both types place the same kind of object.
        case LevelObjectType::Helper: placed = &Instantiate<GemView>().Owner(); break;
        case LevelObjectType::Ball: placed = &InstantiateBall().Owner(); break;
        case LevelObjectType::Energy: placed = &Instantiate<EnergyView>().Owner(); break;
        case LevelObjectType::Key: placed = &Instantiate<KeyView>().Owner(); break;
        case LevelObjectType::Upgrader: placed = &Instantiate<UpgraderView>().Owner(); break;
        case LevelObjectType::Downgrader: placed = &Instantiate<DowngraderView>().Owner(); break;
        case LevelObjectType::HealGate: placed = &Instantiate<HealGateView>().Owner(); break;
        case LevelObjectType::HealSphere: placed = &Instantiate<HealSphereView>().Owner(); break;
        default:
            // Kinds joined through RegisterFactory are looked up at each call, so they may
            // register any time before their first object is placed. Types with a case above never
            // reach this lookup, even if registered with placedFor.
            if (auto found = _placers.find(object.Type); found != _placers.end()) placed = &found->second();
            break;
    }
    if (!placed) {
        qv::Log::Warning("[ObjectsFactory] a level object of type {} is not placed", static_cast<int>(object.Type));
        return;
    }
    // Only the pose comes from the record; anything else the view needs is set elsewhere.
    Pose(*placed, object.Position, object.Rotation);
}

std::vector<MonsterGateLevelData> ObjectsFactory::PrepareSceneLevel(
    LevelView& level, const std::function<int(const MonsterGateLevelData&)>& capacityOf) {
    qv::GameObject& root = level.Owner();
    std::vector<MonsterGateLevelData> gates;
    for (MonsterGateView* gate : root.GetComponentsInChildren<MonsterGateView>(true)) {
        // The record is read before the charge capacity is set, so capacityOf and the returned
        // list both see the gate as authored. capacityOf must hold a callable, as calling an empty
        // std::function throws.
        MonsterGateLevelData data = gate->GetData();
        gate->SetChargeCapacity(capacityOf(data));
        gates.push_back(data);
    }
    for (EvoGateView* gate : root.GetComponentsInChildren<EvoGateView>(true)) gate->Redraw();
    for (ChestGateView* gate : root.GetComponentsInChildren<ChestGateView>(true)) gate->Redraw();
    // One call per concrete type: a new obstacle kind needs a line here as well as a registration
    // in the constructor and a case in CreateObstacle. Entries are appended without a duplicate
    // check, so a second call without Clear would list each obstacle twice.
    LoadObstacles<ObstacleAxeView>(root);
    LoadObstacles<ObstacleColumnView>(root);
    LoadObstacles<ObstacleHammerView>(root);
    LoadObstacles<ObstacleRailColumnView>(root);
    LoadObstacles<ObstacleRotatorView>(root);
    LoadObstacles<ObstacleRotatorDoubleView>(root);
    LoadObstacles<ObstacleSawView>(root);
    // Runs after all the kinds are gathered and covers the whole shared list, including anything
    // in it before this call.
    for (ObstacleView* obstacle : _obstacles)
        if (obstacle) obstacle->Redraw();
    return gates;
}

}  // namespace Game
