/*
 * Drives the factory that turns level records into track objects, and checks that it fills the
 * shared view lists, parents its objects under layers of the level and reuses them after a clear.
 * The fixture names and resolves the templates first, then builds the factory on its own lists, so
 * a test calls the factory and reads the outcome from those lists. A second suite has the
 * container build the factory and the controllers on one set of lists, then walks the hero to a
 * gem. Collecting it shows that the factory and the collectables code work on the same data.
 */
#include "game/gameplay/collectables/CollectablesController.h"
#include "game/gameplay/collectables/CollectablesRootController.h"
#include "game/gameplay/gates/ChargeableGatesController.h"
#include "game/gameplay/gates/ChargeableGatesRootController.h"
#include "game/gameplay/gates/ChestGatesController.h"
#include "game/gameplay/gates/EvoGatesController.h"
#include "game/gameplay/gates/HealGateController.h"
#include "game/gameplay/gates/MonsterGatesController.h"
#include "game/gameplay/gates/ObjectsFactory.h"
#include "game/gameplay/obstacles/ObstaclesController.h"
#include "game/gameplay/gates/TrackTemplates.h"
#include "tests/game/gameplay/gates/GatesFixture.h"

#include <gtest/gtest.h>

namespace Game::test::gates {
namespace {

class ObjectsFactoryTest : public GatesFixture {
protected:
    void SetUp() override {
        GatesFixture::SetUp();
        // The catalog lives only for this call, so whatever the factory needs later must already
        // be in `templates` when Resolve returns.
        TemplateCatalog catalog;
        AddTrackTemplates(catalog);
        // Only the kinds named here can be instantiated by the factory. The upgrader is left
        // unnamed on purpose: a test below relies on it throwing, so naming it here would break
        // that test.
        templates.MonsterGateTemplate.Name = "MonsterGate";
        templates.EvoGateTemplate.Name = "EvoGate";
        templates.ChestGateTemplate.Name = "ChestGate";
        templates.HealGateTemplate.Name = "HealGate";
        templates.SnarecapEggTemplate.Name = "SnarecapEgg";
        templates.SnarecapTemplate.Name = "Snarecap";
        templates.GemTemplate.Name = "Gem";
        templates.KeyTemplate.Name = "Key";
        templates.EnergyTemplate.Name = "Energy";
        templates.ObstacleAxeTemplate.Name = "ObstacleAxe";
        templates.SpikesSmallTemplate.Name = "SpikesSmall";
        catalog.Resolve(templates, "TemplatesSettings.json");
        // Built after Resolve, because the constructor registers the resolved templates. It gets
        // the fixture's own lists, which is how the tests see what was placed.
        factory = std::make_unique<ObjectsFactory>(level, balls, energies, gems, keys, upgraders, downgraders, monsterGates,
                                                   evoGates, chestGates, healGates, obstacles, spheres, templates, *model);
    }

    // Lays out the same small level each time it is called. It clears first, so a second call
    // starts from empty lists and draws on the copies released by the first instead of adding to
    // them.
    void Build() {
        factory->Clear();
        MonsterGateLevelData gate;
        gate.Color = GateColor::Green;
        gate.MonsterSize = MonsterSize::Medium;
        gate.Position = {1, 0, 20};
        // The capacity travels beside the record, not in it: the 5 given here is what the gate
        // reports as Capacity().
        factory->CreateMonsterGate(gate, 5);
        // The reward figure is rounded on its way in: 12 goes in here and Rewards() gives 10.
        factory->CreateChestGate({{0, 0, 40}, qv::IdentityQuat(), 3, 12});
        factory->CreateObstacle({ObstacleType::Axe, {0, 0, 30}, qv::IdentityQuat(), /*flipped*/ false, /*inverted*/ true});
        // Spikes have their own call and do not join the obstacle list, so that list holds just
        // the axe after a build.
        factory->CreateSpikes({SpikesSize::Small, {0, 0, 35}, qv::IdentityQuat()});
        for (float z : {5.0f, 6.0f, 7.0f}) factory->CreateObject({LevelObjectType::Gem, {0, 0, z}, qv::IdentityQuat()});
        factory->CreateObject({LevelObjectType::Ball, {0, 0, 8}, qv::IdentityQuat()});
    }
    // Counts the whole world, level and layers included, so the number is only useful when
    // compared with an earlier one.
    size_t ObjectCount() const { return world.ObjectCount(); }

    TemplatesSettings templates;
    qv::Scene& scene = world.ActiveScene();
    LevelView& level = world.CreateObject("Level").AddComponent<LevelView>();
    Zelmo::ViewList<BallView> balls;
    Zelmo::ViewList<EnergyView> energies;
    Zelmo::ViewList<GemView> gems;
    Zelmo::ViewList<KeyView> keys;
    Zelmo::ViewList<UpgraderView> upgraders;
    Zelmo::ViewList<DowngraderView> downgraders;
    Zelmo::ViewList<MonsterGateView> monsterGates;
    Zelmo::ViewList<EvoGateView> evoGates;
    Zelmo::ViewList<ChestGateView> chestGates;
    Zelmo::ViewList<HealGateView> healGates;
    Zelmo::ViewList<ObstacleView> obstacles;
    Zelmo::ViewList<HealSphereView> spheres;
    // Declared last so that it is destroyed first, while the lists and templates it was given
    // still exist.
    std::unique_ptr<ObjectsFactory> factory;
};

// Builds once, then follows each kind to its list and checks that the record's values reached the
// view.
TEST_F(ObjectsFactoryTest, PlacesEachRecordInitialisedAndFiledUnderItsLayer) {
    Build();
    // Fatal on a wrong size, since indexing an empty list on the next line would be undefined.
    ASSERT_EQ(monsterGates.size(), 1u);
    MonsterGateView& gate = *monsterGates[0];
    EXPECT_EQ(gate.Color(), GateColor::Green);
    EXPECT_EQ(gate.MonsterSize(), MonsterSize::Medium);
    EXPECT_EQ(gate.Capacity(), 5);
    EXPECT_EQ(gate.Owner().Position(), qv::Vec3(1, 0, 20));
    EXPECT_EQ(gate.Owner().Parent()->Name(), "Gates");
    // The "Gates" layer hangs directly under the level object, so a placed gate sits two steps
    // below it.
    EXPECT_EQ(gate.Owner().Parent()->Parent(), &level.Owner());
    EXPECT_EQ(gate.Owner().Name(), "MonsterGate");
    ASSERT_EQ(chestGates.size(), 1u);
    EXPECT_EQ(chestGates[0]->Rewards(), 10);
    ASSERT_EQ(obstacles.size(), 1u);
    // Build sets `inverted` and leaves `flipped` false, so mixing up the two neighbouring flags
    // would show here.
    EXPECT_TRUE(obstacles[0]->IsInverted());
    EXPECT_EQ(gems.size(), 3u);
    EXPECT_EQ(balls.size(), 1u);
    EXPECT_EQ(gems[0]->Owner().Parent()->Name(), "Gems");
}

// Recycling is checked from both sides: the world's object count must not grow, and a remembered
// gem must come back into use.
TEST_F(ObjectsFactoryTest, BuildingALevelAgainReusesEveryCopy) {
    Build();
    const size_t objects = ObjectCount();
    // The pointer outlives Clear because a cleared object is switched off and kept, not destroyed.
    GemView* first = gems[0];
    // Spoils the scale so that the check for 1 after Clear proves a reset. Without it, a copy
    // scaled in one level could come back that size in the next.
    gems[0]->Owner().SetLocalScale(qv::Vec3(3));
    factory->Clear();
    EXPECT_TRUE(gems.empty() && balls.empty() && obstacles.empty() && monsterGates.empty() && chestGates.empty());
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(first->Owner().LocalScale(), qv::Vec3(1));
    Build();
    Ticks(1);  // nothing was made, so nothing is waiting to be freed either
    EXPECT_EQ(ObjectCount(), objects);
    // Three gems were released and three are asked for again, so the remembered one has to be
    // among those handed out.
    EXPECT_TRUE(first->Owner().ActiveSelf());
}

// The mode flag is changed after the factory exists, so it must be read at each InstantiateBall
// call and not once at construction.
TEST_F(ObjectsFactoryTest, TheAlternateModeThrowsCatchingBallsAndClearReturnsBoth) {
    BallView& egg = factory->InstantiateBall();
    model->IsFabletsMode = true;
    BallView& ball = factory->InstantiateBall();
    EXPECT_EQ(egg.Owner().Name(), "SnarecapEgg");
    EXPECT_EQ(ball.Owner().Name(), "Snarecap");
    EXPECT_EQ(balls.size(), 2u);
    // The flag still selects the second template at this point, yet the egg made under the first
    // must be released too. Clearing therefore cannot depend on the current mode.
    factory->Clear();
    EXPECT_FALSE(egg.Owner().ActiveSelf());
    EXPECT_FALSE(ball.Owner().ActiveSelf());
    EXPECT_TRUE(balls.empty());
}

TEST_F(ObjectsFactoryTest, UnregisteredKindsAreNamedOrSkipped) {
    EXPECT_THROW(factory->Instantiate<UpgraderView>(), std::out_of_range);  // its template is not named here
    factory->CreateObject({LevelObjectType::Arena, {0, 0, 50}, qv::IdentityQuat()});  // nobody places arenas: warned, skipped
    // Gems were registered when the factory was built. A second registration for the same view
    // type is refused with an exception, so it cannot quietly replace the first.
    EXPECT_THROW(factory->RegisterFactory(templates.GemTemplate, ObjectsFactory::Layer::Gems), std::logic_error);
}

// Covers a level whose objects already stand in the scene. PrepareSceneLevel finds them under the
// level, adds them to the lists and returns records for the monster gates.
TEST_F(ObjectsFactoryTest, ALevelLaidOutInTheSceneIsPreparedInPlace) {
    TemplateCatalog catalog;
    AddTrackTemplates(catalog);
    MonsterGateView& gate = catalog.Get<MonsterGateView>("MonsterGate").Build(scene, &level.Owner());
    gate.Initialize(GateColor::Blue, MonsterSize::Large);
    // Zero makes the callback below take its fallback. It sees Capacity 0, returns 9, and the gate
    // in the scene must then report 9; a gate holding 4 would keep 4.
    gate.SetCapacityInternal(0);
    catalog.Get<ObstacleAxeView>("ObstacleAxe").Build(scene, &level.Owner());
    const auto records = factory->PrepareSceneLevel(level, [](const MonsterGateLevelData& g) { return g.Capacity > 0 ? g.Capacity : 9; });
    // One record for two objects: the axe shows up in the obstacle list but yields no gate record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].MonsterSize, MonsterSize::Large);
    EXPECT_EQ(gate.Capacity(), 9);
    EXPECT_EQ(obstacles.size(), 1u);
}

}  // namespace
}  // namespace Game::test::gates

namespace Game::test::gates {
namespace {

struct AnchorAtOrigin : IGemsAnchor {
    qv::Vec3 Position() const override { return qv::Vec3(0); }
};

/// The gates' side of the root context: shared lists from the hierarchy, the settings, the factory behind the
/// level loader's interface and every controller, each resolved by its constructor.
class GatesBindingTest : public GatesFixture {};

TEST_F(GatesBindingTest, EveryControllerAndTheFactoryResolveFromTheContainer) {
    TemplatesSettings templates;
    TemplateCatalog catalog;
    AddTrackTemplates(catalog);
    // Two names are enough, as the only object created below is a gem.
    templates.GemTemplate.Name = "Gem";
    templates.SnarecapEggTemplate.Name = "SnarecapEgg";
    catalog.Resolve(templates, "TemplatesSettings.json");
    CollectablesSettings collectables;
    ChargeableGatesSettings chargeable;
    ChestGatesSettings chests;
    EvoGatesSettings evo;
    evo._presets = {{EvoGateType::Upgrade, "evo_up_arrow", "evo_up_field", {1, 1, 1, 1}}};
    MonsterGatesSettings monsterGates;
    ObstaclesSettings obstacles;
    AnchorAtOrigin anchor;
    qv::GameObject* levelObject = nullptr;
    auto& root = Start([&](Zelmo::ContextBase& c) {
        // The level object has to exist before BindFromHierarchy searches for its view.
        levelObject = &c.Owner().CreateChild("Level");
        levelObject->AddComponent<LevelView>();
        c.BindFromHierarchy<LevelView>();
        // These three lines bind the twelve lists that the factory's constructor takes. A new list
        // parameter there needs a binding here as well, or the factory cannot be resolved.
        c.BindListFromHierarchy<BallView>(), c.BindListFromHierarchy<ChestGateView>(), c.BindListFromHierarchy<DowngraderView>();
        c.BindListFromHierarchy<EnergyView>(), c.BindListFromHierarchy<EvoGateView>(), c.BindListFromHierarchy<HealGateView>();
        c.BindListFromHierarchy<MonsterGateView>(), c.BindListFromHierarchy<GemView>(), c.BindListFromHierarchy<KeyView>();
        c.BindListFromHierarchy<ObstacleView>(), c.BindListFromHierarchy<UpgraderView>(), c.BindListFromHierarchy<HealSphereView>();
        c.BindInstance(templates), c.BindInstance(collectables), c.BindInstance(chargeable), c.BindInstance(chests);
        c.BindInstance(evo), c.BindInstance(monsterGates), c.BindInstance(obstacles);
        c.BindInstance<IGemsAnchor, AnchorAtOrigin>(anchor);
        c.Bind<ILevelObjectsFactory, ObjectsFactory>();
        c.BindController<CollectablesRootController>();
        // The AsMultiply bindings do not appear among the root's children. The count of 8 below is
        // the recorder plus the seven BindController lines, so adding another such line changes
        // it.
        c.Bind<CollectablesController>().AsMultiply().NonLazy();
        c.BindController<ChargeableGatesRootController>();
        c.Bind<ChargeableGatesController>().AsMultiply().NonLazy();
        c.BindController<ChestGatesController>();
        c.BindController<EvoGatesController>();
        c.BindController<HealGateController>();
        c.BindController<MonsterGatesController>();
        c.BindController<ObstaclesController>();
    });
    EXPECT_EQ(root.Children().size(), 8u);  // the recorder and the seven single controllers
    auto& objects = root.Container().GetInstance<ILevelObjectsFactory>();
    // The gem is made through the interface, as a level loader would do it, and goes into the
    // bound list before Loaded is sent.
    objects.CreateObject({LevelObjectType::Gem, {0, 0, 10}, qv::IdentityQuat()});
    Dispatch(LevelEvents::Loaded);
    WalkTo({0, 0, 10});
    EXPECT_EQ(Count("GemCollected"), 1u);
    EXPECT_NE(levelObject->Find("Gems"), nullptr);
}

}  // namespace
}  // namespace Game::test::gates
