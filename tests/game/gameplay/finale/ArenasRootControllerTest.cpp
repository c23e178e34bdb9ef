/*
 * Checks how ArenasRootController keeps the model's list of active arenas and reports
 * ArenaReached. SetUp puts two middle arenas on a straight 200-unit road, adds to them the main
 * arena the fixture places at 100, and dispatches Loaded once the context has started, so each
 * test begins with the list built. The tests then send battle and level events or invoke an
 * arena's Triggered, and read the outcome from the model, the particle emitters and the event log.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/spline/Spline.h"
#include "game/gameplay/finale/ArenasRootController.h"
#include "tests/game/gameplay/finale/FinaleFixture.h"

#include <gmock/gmock.h>

namespace Game::test::finale {
namespace {

struct ArenasTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        spline = qv::Spline({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
        road.SetSpline(spline);
        // Made out of road order, as the factory may: the arena at 120 first.
        for (float z : {120.0f, 40.0f}) {
            auto& object = world.CreateObject("Middle");
            object.SetPosition({0, 0, z});
            auto* arena = &object.AddComponent<MiddleArenaView>();
            arena->AddWinEffect(object.AddComponent<qv::ParticleEmitter>());
            arenas.push_back(arena);
        }
        Start([this](auto& c) {
            c.BindInstance(arenas);
            c.BindInstance(road);
            c.BindInstance(gym);
            // `template` is needed because the type of c is deduced; without it the < would be
            // parsed as less-than.
            c.template BindController<ArenasRootController>();
        });
        // The fixture's recorder does not listen for ArenaReached, so it is logged here for Count
        // to find.
        Root().AddListener(GameEvents::ArenaReached, {&Root(), [this] { events.push_back("ArenaReached"); }});
        Dispatch(LevelEvents::Loaded);
    }
    std::vector<float> ArenaDepths() const {
        std::vector<float> out;
        for (const auto& a : model->ActiveArenasData) out.push_back(a.Position.z);
        return out;
    }
    // The index follows creation order, the reverse of road order here: 0 is the arena at 120, 1
    // the one at 40.
    size_t Effects(size_t arena) const { return arenas[arena]->Owner().GetComponent<qv::ParticleEmitter>()->Particles().size(); }

    qv::Spline spline;
    RoadService road;
    GymLevelSettings gym;  // arenas 0.4 high
    Zelmo::ViewList<MiddleArenaView> arenas;
};

TEST_F(ArenasTest, MiddleArenasGoInRoadOrderBeforeTheMainArena) {
    // The main arena closes the list by its role, not its depth: 100 comes after 120.
    EXPECT_THAT(ArenaDepths(), ::testing::ElementsAre(40, 120, 100));
    arenas[0]->Triggered.Invoke();
    EXPECT_EQ(Count("ArenaReached"), 1u);
}

TEST_F(ArenasTest, EachPreWinCelebratesTheArenaJustWonAndDropsIt) {
    Dispatch(BattleEvents::GymArenaPreWin);
    Ticks(1);
    EXPECT_GT(Effects(1), 0u) << "the arena at 40, first on the road";
    EXPECT_EQ(Effects(0), 0u);
    Dispatch(BattleEvents::GymArenaPreWin);
    Ticks(1);
    EXPECT_GT(Effects(0), 0u);
    EXPECT_THAT(ArenaDepths(), ::testing::ElementsAre(100));
    Dispatch(BattleEvents::GymArenaPreWin);  // nothing in the middle any more: the main arena stays
    EXPECT_THAT(ArenaDepths(), ::testing::ElementsAre(100));
}

TEST_F(ArenasTest, MiddleArenasStandRaisedAndAWonOneNoLongerReportsTheHero) {
    for (const auto& arena : model->ActiveArenasData) EXPECT_FLOAT_EQ(arena.Position.y, arena.Position.z == 100 ? 0 : 0.4f);
    Dispatch(BattleEvents::GymArenaPreWin);
    arenas[1]->Triggered.Invoke();  // the hero, still in the arena just won
    EXPECT_EQ(Count("ArenaReached"), 0u);
    arenas[0]->Triggered.Invoke();
    EXPECT_EQ(Count("ArenaReached"), 1u);
}

TEST_F(ArenasTest, ARestartRebuildsTheWholeListAndAClearUnsubscribes) {
    Dispatch(BattleEvents::GymArenaPreWin);
    Dispatch(LevelEvents::Restart);
    EXPECT_THAT(ArenaDepths(), ::testing::ElementsAre(40, 120, 100));
    Dispatch(LevelEvents::Clear);
    // The restart had put this arena back on the list, so its silence comes from the clear.
    arenas[1]->Triggered.Invoke();
    EXPECT_EQ(Count("ArenaReached"), 0u);
}

}  // namespace
}  // namespace Game::test::finale
