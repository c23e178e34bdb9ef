#include "tests/game/gameplay/monsters/MonstersFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/gameplay/hero/CharactersYPositionController.h"
#include "game/gameplay/hero/HeroViewLayout.h"

namespace Game::test::monsters {
namespace {

/// A middle arena at the origin and the main arena further on; the hero's body is moved by hand.
class CharactersYPositionTest : public MonstersFixture {
protected:
    Zelmo::ContextBase& StartLift() {
        model->LevelType = LevelType::Gym;
        model->ActiveArenasData = {{{0, 0, 0}, qv::IdentityQuat()}, {{0, 0, 150}, qv::IdentityQuat()}};
        return Start([this](Zelmo::ContextBase& c) {
            c.BindInstance(hero);
            c.BindInstance(gym);
            c.BindController<CharactersYPositionController>();
        });
    }
    qv::GameObject& HeroBody() { return hero.Rigidbody()->Owner(); }
    /// Puts the hero `distance` units before the arena's centre and lets a tick pass.
    float HeightAt(float distance) {
        HeroBody().SetPosition({0, HeroBody().Position().y, -distance});
        world.Tick();
        return HeroBody().Position().y;
    }
    CharactersYPositionController& Lift(Zelmo::ContextBase& context) {
        for (auto& child : context.RootController().Children())
            if (auto* lift = dynamic_cast<CharactersYPositionController*>(child.get())) return *lift;
        throw std::logic_error("no CharactersYPositionController");
    }

    GymLevelSettings gym;  // the defaults: ramp from 12 to 8 units, arena 0.4 high
    HeroView& hero = BuildHeroView(world.ActiveScene(), nullptr);
};

TEST_F(CharactersYPositionTest, TheRampsRunFromTheRoadToTheArenaAndEndExactlyOnTheirHeights) {
    auto& context = StartLift();
    const auto& lift = Lift(context);
    struct Case {
        float distance, in, out;
    };
    // Beyond the ramp a body keeps the road's height, never below it; within it the arena's.
    for (const Case& c : {Case{30, 0, 0}, {16.5f, 0, 0}, {12, 0, 0}, {10, 0.2f, 0.2f}, {9, 0.3f, 0.3f}, {8, 0.4f, 0.4f},
                          {3, 0.4f, 0.4f}}) {
        EXPECT_NEAR(lift.HeightWalkingIn(c.distance), c.in, 1e-5f) << c.distance;
        EXPECT_NEAR(lift.HeightWalkingOut(c.distance), c.out, 1e-5f) << c.distance;
    }

    HeroBody().SetPosition({0, 0, -20});
    Dispatch(context, GameEvents::ArenaReached);
    EXPECT_FLOAT_EQ(HeightAt(20), 0) << "far out the hero stays on the road";
    EXPECT_NEAR(HeightAt(10), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(HeightAt(7.9f), 0.4f) << "the climb ends on the arena, not a step short";
    EXPECT_FLOAT_EQ(HeightAt(2), 0.4f);

    Dispatch(context, BattleEvents::GymArenaWin);
    EXPECT_FLOAT_EQ(HeightAt(-6), 0.4f) << "still on the arena";
    EXPECT_NEAR(HeightAt(-10), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(HeightAt(-12.1f), 0) << "the descent ends on the road";
    HeroBody().SetPosition({0, 0.7f, 40});
    world.Tick();
    EXPECT_FLOAT_EQ(HeroBody().Position().y, 0.7f) << "the lift has let go";
}

TEST_F(CharactersYPositionTest, OnlyTheSquadOfTheMomentIsLiftedAndNeverOntoTheMainArena) {
    auto& context = StartLift();
    SpawnGood(context, T::Cat, 1);
    SpawnGood(context, T::Dog, 2);
    Hit(T::Cat);
    HeroBody().SetPosition({0, 0, -1});
    Dispatch(context, GameEvents::ArenaReached);
    Hit(T::Dog);  // joins after the lift began
    world.Tick();
    EXPECT_FLOAT_EQ(ViewOf(*Good(T::Cat)).Owner().Position().y, 0.4f);
    EXPECT_FLOAT_EQ(ViewOf(*Good(T::Dog)).Owner().Position().y, 0);
    EXPECT_FLOAT_EQ(HeroBody().Position().y, 0.4f);

    // The main arena: no lift, and the arena lifted onto before stays the saved one.
    model->ActiveArenasData.erase(model->ActiveArenasData.begin());
    HeroBody().SetPosition({0, 0, 140});
    Dispatch(context, GameEvents::ArenaReached);
    world.Tick();
    EXPECT_FLOAT_EQ(HeroBody().Position().y, 0);
    EXPECT_EQ(Lift(context).ArenaPosition(), qv::Vec3(0));
}

TEST_F(CharactersYPositionTest, ARestartStopsEveryLift) {
    auto& context = StartLift();
    HeroBody().SetPosition({0, 0, -20});
    Dispatch(context, GameEvents::ArenaReached);
    Dispatch(context, LevelEvents::Restart);
    HeroBody().SetPosition({0, 0, -3});
    world.Tick();
    EXPECT_FLOAT_EQ(HeroBody().Position().y, 0);
}

}  // namespace
}  // namespace Game::test::monsters
