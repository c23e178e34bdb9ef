/*
 * Runs the collectables controllers on real item views in a physics world and checks the events
 * and looks that the hero's contacts produce. Each test places its views in the lists, calls
 * StartAll, dispatches Loaded and only then moves the hero or lets time pass. Lists and settings
 * are bound as instances, and what the controllers send comes back as strings in the fixture's
 * journal.
 */
#include "game/gameplay/collectables/CollectablesController.h"
#include "game/gameplay/collectables/CollectablesLayout.h"
#include "game/gameplay/collectables/CollectablesRootController.h"
#include "tests/game/gameplay/gates/GatesFixture.h"

#include <gtest/gtest.h>

namespace Game::test::gates {
namespace {

class CollectablesControllerTest : public GatesFixture {
protected:
    void SetUp() override {
        GatesFixture::SetUp();
        settings.SizeTweenTime = 0.2f;
        settings.HideDelay = 0.5f;
        // Only Gem and Egg have presets, though the first test also places a key and an upgrader.
        // The two zeros closing the egg's row take away its distance factor and its spin, which
        // the bobbing test relies on.
        settings._presets = {{CollectableType::Gem, 0.2f, 3, 0.5f, 90}, {CollectableType::Egg, 0.2f, 3, 0, 0}};
    }
    void StartAll() {
        Start([this](Zelmo::ContextBase& c) {
            c.BindInstance(balls), c.BindInstance(gems), c.BindInstance(energies), c.BindInstance(keys);
            c.BindInstance(upgraders), c.BindInstance(downgraders), c.BindInstance(spheres);
            c.BindInstance(settings);
            c.Bind<CollectablesController>().AsMultiply().NonLazy();
            c.BindController<CollectablesRootController>();
        });
    }
    template <class V>
    V& Place(V& view, Zelmo::ViewList<V>& list, float z, float x = 0) {
        // Position comes before the list entry, so a view is already on the road when a controller
        // finds it. The default x of 0 is the line the hero walks.
        view.Owner().SetPosition({x, 0, z});
        list.push_back(&view);
        return view;
    }

    CollectablesSettings settings;
    Zelmo::ViewList<BallView> balls;
    Zelmo::ViewList<GemView> gems;
    Zelmo::ViewList<EnergyView> energies;
    Zelmo::ViewList<KeyView> keys;
    Zelmo::ViewList<UpgraderView> upgraders;
    Zelmo::ViewList<DowngraderView> downgraders;
    Zelmo::ViewList<HealSphereView> spheres;
    // `world` belongs to the base fixture, so it exists by the time this reference is bound.
    qv::Scene& scene = world.ActiveScene();
};

TEST_F(CollectablesControllerTest, EachKindReportsItsOwnEventsOnce) {
    Place(BuildEggTemplate(scene, nullptr), balls, 10);
    Place(BuildGemTemplate(scene, nullptr), gems, 20);
    Place(BuildKeyTemplate(scene, nullptr), keys, 30);
    Place(BuildUpgraderTemplate(scene, nullptr), upgraders, 40);
    StartAll();
    Dispatch(LevelEvents::Loaded);

    hero.SetTag("Monster");  // a squad monster picks the egg up just as the hero would
    WalkTo({0, 0, 10});
    hero.SetTag("Hero");
    WalkTo({0, 0, 20});
    WalkTo({0, 0, 30});
    WalkTo({0, 0, 40});
    WalkTo({0, 0, 40});  // standing on a taken item takes nothing more
    // The journal is compared whole, so a missing, doubled or misplaced entry fails. Received
    // comes before the kind's own event, and the upgrader adds Received alone.
    EXPECT_EQ(journal, (Journal{"Received Egg", "EggCollected", "Received Gem", "GemCollected", "Received Key", "KeyCollected",
                                "Received Upgrader"}));
}

TEST_F(CollectablesControllerTest, OtherTagsPassThrough) {
    Place(BuildGemTemplate(scene, nullptr), gems, 10);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    hero.SetTag("Ball");
    WalkTo({0, 0, 10});
    // An empty journal rules out the general Received as well as GemCollected.
    EXPECT_TRUE(journal.empty());
}

TEST_F(CollectablesControllerTest, ARestartBringsTakenItemsBackEvenBeforeTheirHide) {
    GemView& gem = Place(BuildGemTemplate(scene, nullptr), gems, 10);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    // The default 4 ticks are about 0.07 s, inside both the 0.2 s size tween and the 0.5 s hide
    // delay, so the gem is caught halfway through being taken.
    WalkTo({0, 0, 10});
    EXPECT_LT(gem.LocalTransform().LocalScale().x, 1.0f);  // shrinking
    EXPECT_TRUE(gem.Owner().ActiveSelf());                  // the hide is pending
    hero.SetPosition({0, 0, -20});                          // a restart puts the hero back at the start
    Dispatch(LevelEvents::Restart);
    // One second outlasts the 0.5 s hide delay, so a hide left over from before the restart would
    // show up here.
    Run(1);
    EXPECT_TRUE(gem.Owner().ActiveSelf());
    EXPECT_NEAR(gem.LocalTransform().LocalScale().x, 1, 1e-6);
    EXPECT_TRUE(gem.GetCollider()->Enabled());

    WalkTo({0, 0, 30});
    WalkTo({0, 0, 10});  // collectable again
    // The journal is not cleared on restart: one entry dates from before it and one from after.
    EXPECT_EQ(Count("GemCollected"), 2u);
    Run(1);
    EXPECT_FALSE(gem.Owner().ActiveSelf());  // and hidden after its delay
}

TEST_F(CollectablesControllerTest, ItemsBobInAWaveAndOnlyTurnWhenTheyShould) {
    GemView& near = Place(BuildGemTemplate(scene, nullptr), gems, 10);
    GemView& far = Place(BuildGemTemplate(scene, nullptr), gems, 12, 2);
    BallView& egg = Place(BuildEggTemplate(scene, nullptr), balls, 10, -2);
    // The eggs stand 30 apart along the road and must still match in height, while the gems are
    // only 2 apart and must differ.
    BallView& egg2 = Place(BuildEggTemplate(scene, nullptr), balls, 40, -2);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    Ticks(17);
    EXPECT_NE(near.LocalTransform().LocalPosition().y, far.LocalTransform().LocalPosition().y);  // a wave along the road
    EXPECT_NE(near.LocalTransform().LocalEulerAngles().y, 0);
    // Eggs have no distance factor and no spin: they bob in step and never turn.
    EXPECT_FLOAT_EQ(egg.LocalTransform().LocalPosition().y, egg2.LocalTransform().LocalPosition().y);
    EXPECT_NE(egg.LocalTransform().LocalPosition().y, 0);
    EXPECT_NEAR(egg.LocalTransform().LocalEulerAngles().y, 0, 1e-4);
}

TEST_F(CollectablesControllerTest, APooledItemIsNotSubscribedTwice) {
    GemView& gem = Place(BuildGemTemplate(scene, nullptr), gems, 10);
    StartAll();
    Dispatch(LevelEvents::Loaded);
    Dispatch(LevelEvents::Clear);
    Dispatch(LevelEvents::Loaded);  // the same object reused by the next level
    Dispatch(LevelEvents::Loaded);
    WalkTo({0, 0, 10});
    EXPECT_EQ(Count("GemCollected"), 1u);
    // The event count alone could stay at 1 because a taken item gives nothing more, so the
    // listeners are counted too: three Loaded dispatches must leave one.
    EXPECT_EQ(gem.Triggered.ListenerCount(), 1u);
}

}  // namespace
}  // namespace Game::test::gates
