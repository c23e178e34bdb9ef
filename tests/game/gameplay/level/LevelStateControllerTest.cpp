/*
 * Events go through the context's root controller, and the tests check the phase and the attempt
 * count that LevelStateController leaves in the run model. ReviveReader notes the phase at the
 * moment it hears a revive, so the order of the listeners is tested along with the final state.
 * Each test starts after one tick, with the context running and the journal emptied.
 */
#include "game/gameplay/level/LevelStateController.h"

#include "game/foundation/core/App.h"

#include "LevelFixture.h"

namespace Game::test::level {
namespace {

/// Reads the phase while a revive is heard, at Regular priority.
class ReviveReader : public Zelmo::Controller {
public:
    ReviveReader(GameModel& model, Journal& journal) {
        AddListener(LevelEvents::Revive, Zelmo::Callback<>{this, [&model, &journal] {
                        journal.push_back(std::string(EnumNames(model.LevelState)[static_cast<size_t>(model.LevelState)]));
                    }});
    }
};

class LevelStateControllerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The reader is bound first, so only the priority can put the state controller before it.
        context = &MakeContext([](Zelmo::ContextBase& c) {
            c.BindController<ReviveReader>();
            c.BindController<LevelStateController>();
        });
        Ticks(1);
        // Drops whatever the start of the context wrote, so a test can compare the whole journal
        // with its own expectations.
        journal.clear();
    }
    void Send(const Zelmo::ZelmoEvent<>& event) { context->RootController().DispatchEvent(event); }
    Zelmo::ContextBase* context = nullptr;
};

TEST_F(LevelStateControllerTest, EveryEventSetsItsPhase) {
    struct Case {
        // A closure rather than an event, because HeroDead carries a fail type and the others
        // carry nothing.
        std::function<void()> send;
        LevelState state;
    };
    auto& root = context->RootController();
    const Case cases[] = {
        {[&] { Send(LevelEvents::Started); }, LevelState::Gameplay},
        {[&] { Send(BattleEvents::Started); }, LevelState::Battle},
        {[&] { Send(BattleEvents::GymArenaWin); }, LevelState::Gameplay},
        {[&] { Send(BigBossEvents::BattleStarted); }, LevelState::Battle},
        {[&] { Send(BattleEvents::Failed); }, LevelState::FailedInBattle},
        {[&] { Send(BigBossEvents::BattleFailed); }, LevelState::FailedInBattle},
        {[&] { root.DispatchEvent(GameEvents::HeroDead, FailType::Saw); }, LevelState::FailedOnTrack},
        {[&] { Send(BattleEvents::Win); }, LevelState::BattleWin},
        {[&] { Send(BigBossEvents::BattleWin); }, LevelState::BattleWin},
        {[&] { Send(LevelEvents::Completed); }, LevelState::Completed},
        {[&] { Send(LevelEvents::Restart); }, LevelState::Idle},
        {[&] { Send(LevelEvents::Loaded); }, LevelState::Idle},
    };
    for (const Case& c : cases) {
        // Starts each case from a phase other than the expected one, so an event that changes
        // nothing fails. Started begins at Completed and must reach Gameplay, while the Completed
        // event begins at Idle.
        model->LevelState = LevelState::Completed == c.state ? LevelState::Idle : LevelState::Completed;
        c.send();
        EXPECT_EQ(model->LevelState, c.state) << EnumNames(c.state)[static_cast<size_t>(c.state)];
    }
}

TEST_F(LevelStateControllerTest, AReviveReturnsToTheFightOrTheTrackBeforeOthersHearIt) {
    // This leaves FailedInBattle, which a revive turns into Battle. The hero's death below leaves
    // FailedOnTrack, which a revive turns into Gameplay.
    Send(BattleEvents::Failed);
    Send(LevelEvents::Revive);
    EXPECT_EQ(model->LevelState, LevelState::Battle);
    context->RootController().DispatchEvent(GameEvents::HeroDead, FailType::Axe);
    Send(LevelEvents::Revive);
    EXPECT_EQ(model->LevelState, LevelState::Gameplay);
    // Had the reader been called first, it would have written FailedInBattle and FailedOnTrack.
    // EventRecorder does not listen for revives, so it adds no lines here.
    EXPECT_EQ(journal, (Journal{"Battle", "Gameplay"}));
}

TEST_F(LevelStateControllerTest, RestartsAndRevivesCountAttemptsUntilTheNextLoad) {
    Send(LevelEvents::Restart);
    Send(LevelEvents::Restart);
    Send(LevelEvents::Revive);
    // Two restarts and one revive make three.
    EXPECT_EQ(model->LevelAttempt, 3);
    Send(LevelEvents::Loaded);
    EXPECT_EQ(model->LevelAttempt, 0);

    // The flag is static and outlives the test, so it must be switched back below.
    App::SetEditor(true);  // runs inside the editor are not counted
    Send(LevelEvents::Restart);
    App::SetEditor(false);
    EXPECT_EQ(model->LevelAttempt, 0);
}

}  // namespace
}  // namespace Game::test::level
