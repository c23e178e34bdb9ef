/*
 * Checks how the main arena is placed, sized and dressed when a level is pre-loaded. PreLoad sets
 * the level type and sends the event; the controller then changes the view and the model's list of
 * arenas, which must agree on the centre's position. Clear hides the stadium again.
 */
#include "game/gameplay/battle/MainArenaController.h"
#include "game/gameplay/level/ArenaViews.h"
#include "tests/game/gameplay/monsters/MonstersFixture.h"

namespace Game::test::monsters {
namespace {

class MainArenaControllerTest : public MonstersFixture {
protected:
    void SetUp() override {
        MonstersFixture::SetUp();
        // The normal and large arenas use different models, so the name of the floor's child tells
        // which one was built.
        arena.NormalArenaMesh = arena.NormalColliderMesh = "props/Arena";
        arena.LargeArenaMesh = arena.LargeColliderMesh = "props/StartPad";
        arena.NormalArenaPositionY = 0.5f;
        arena.LargeArenaPositionY = 1.5f;
    }
    Zelmo::ContextBase& StartArena() {
        return Start([this](Zelmo::ContextBase& c) {
            c.BindInstance(view);
            c.BindInstance(arena);
            c.BindInstance(Models());
            c.BindController<MainArenaController>();
        });
    }
    void PreLoad(Zelmo::ContextBase& context, LevelType type) {
        // The type has to be in the model before the event goes out, because the controller
        // chooses the arena by it.
        model->LevelType = type;
        Dispatch(context, LevelEvents::PreLoaded);
    }
    // Looks at the last child of the floor, and gives an empty name when there is no floor or it
    // has no children.
    std::string Floor() const { return view.Floor() && view.Floor()->ChildCount() ? view.Floor()->Child(view.Floor()->ChildCount() - 1).Name() : ""; }

    ArenaSettings arena;
    MainArenaView& view = BuildMainArenaView(world.CreateScene("Arena"), nullptr, Models());
};

TEST_F(MainArenaControllerTest, TheArenaStandsAtTheTracksEndAndOpensTheListOfArenas) {
    auto& context = StartArena();
    // Emptied first, so that the single entry found afterwards must come from the controller.
    model->ActiveArenasData.clear();
    PreLoad(context, LevelType::Regular);
    EXPECT_NEAR(view.Owner().Position().z, 200, 1e-3);
    ASSERT_EQ(model->ActiveArenasData.size(), 1u);
    EXPECT_EQ(model->CurrentBattleArena().Position, view.CenterTransform().Position());
    // The setting called PositionY is found on the local z of the centre, as the depth of the
    // arena.
    EXPECT_FLOAT_EQ(view.CenterTransform().LocalPosition().z, 0.5f);

    view.Triggered.Invoke();
    EXPECT_EQ(journal, (Journal{"ArenaReached"}));
}

TEST_F(MainArenaControllerTest, BossLevelsUseTheLargeArenaAndTheNextLevelTheNormalOne) {
    auto& context = StartArena();
    PreLoad(context, LevelType::Boss);
    EXPECT_NE(Floor().find("StartPad"), std::string::npos) << Floor();
    EXPECT_FLOAT_EQ(view.CenterTransform().LocalPosition().z, 1.5f);
    EXPECT_EQ(model->CurrentBattleArena().Position, view.CenterTransform().Position()) << "the entry has the new depth";
    // The same view is used again, so the large mesh and its depth must give way to the normal
    // ones.
    PreLoad(context, LevelType::Regular);
    EXPECT_NE(Floor().find("Arena"), std::string::npos) << Floor();
    EXPECT_EQ(model->CurrentBattleArena().Position, view.CenterTransform().Position());
}

TEST_F(MainArenaControllerTest, AGymLevelShowsTheStadiumUntilTheNextClear) {
    auto& context = StartArena();
    EXPECT_FALSE(view.IsStadiumActive());
    PreLoad(context, LevelType::Gym);
    EXPECT_TRUE(view.IsStadiumActive());
    Dispatch(context, LevelEvents::Clear);
    EXPECT_FALSE(view.IsStadiumActive());
    PreLoad(context, LevelType::Regular);
    Dispatch(context, LevelEvents::Clear);
    EXPECT_FALSE(view.IsStadiumActive());
}

}  // namespace
}  // namespace Game::test::monsters
