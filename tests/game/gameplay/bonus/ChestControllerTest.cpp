/*
 * Checks the bonus level's chest: where it stands, when it counts as reached, and when its
 * fireworks go up and burst. The fixture binds the chest controller with a popup queue and an
 * event recorder into a context, and the tests drive it with events and ticks of 1/60 second.
 * ChestEvents writes each event with the number of the tick it came at, so timing can be checked
 * in whole ticks. Tests send Loaded first, since that places and shows the chest.
 */
#include "game/gameplay/bonus/ChestController.h"

#include "engine/assets/ModelLoader.h"
#include "engine/scene/World.h"
#include "framework/core/ZelmoRoutine.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/gameplay/bonus/ChestLayout.h"
#include "tests/framework/core/ContextFixture.h"
#include "tests/game/foundation/StoreFixture.h"

#include <fmt/format.h>

#include <any>

namespace Game::test {
namespace {

// Remembers the popups asked for and never closes one by itself; a test clears the queue to play
// the player closing it. IsEmpty answers from the same queue, so the code under test sees the
// popup as open until then.
struct QueuedPopups : Zelmo::IPopupsManager {
    void Clear() override { queue.clear(); }
    void ShowPopup(const std::string& type, std::any) override { queue.push_back(type); }
    void ShowPopupAdditive(const std::string& type, std::any data) override { ShowPopup(type, data); }
    bool IsEmpty() const override { return queue.empty(); }
    std::vector<std::string> queue;
};

/// The ticks the test has run, as its events are journalled with them.
long ticks = 0;

/// Journals the chest's events with the tick they came at.
class ChestEvents : public Zelmo::Controller {
public:
    explicit ChestEvents(std::vector<std::string>& journal) : _journal(journal) {
        Record(BonusEvents::ChestReached, "reached");
        Record(BonusEvents::ChestOpened, "opened");
        Record(GameEvents::FireworksShot, "shot");
        Record(GameEvents::FireworksExplosion, "burst");
    }

private:
    void Record(const Zelmo::ZelmoEvent<>& event, const char* name) {
        // The name is captured by value, as the parameter is gone when an event arrives; the
        // literals passed in live on.
        AddListener(event, Zelmo::Callback<>{this, [this, name] {
                        // Name, a space, then the tick, as in shot 42. The fireworks test cuts
                        // these lines apart by position, so the form must stay.
                        _journal.push_back(fmt::format("{} {}", name, ticks));
                    }});
    }
    std::vector<std::string>& _journal;
};

class ChestControllerTest : public StoreFixture {
protected:
    void SetUp() override {
        // The model below is built on the base fixture's storage, so the base has to be set up
        // first.
        StoreFixture::SetUp();
        // The id counters outlive a test, so they are put back for each one.
        Zelmo::Controller::ResetIds();
        Zelmo::ZelmoRoutine::ResetIds();
        model = std::make_unique<GameModel>(*storage);
        model->LevelType = LevelType::Bonus;
        // The main arena at (10, 0, 100), turned to face +x.
        model->ActiveArenasData = {{{10, 0, 100}, qv::EulerToQuat({0, 90, 0})}};
        // Three units ahead of the arena's centre in the arena's own directions; with the arena
        // turned by 90 this becomes +3 along x.
        settings.Position = {0, 0, 3};
        // At sixty ticks a second these three times are 30, 15 and 36 ticks.
        settings.FireworksDelay = 0.5f;
        settings.FireworksInterval = 0.25f;
        settings.FireworksLifetime = 0.6f;
        companion->Model = std::make_shared<MonsterModel>(MonsterType::Cat);
        model->SquadMonsters = {companion};
        auto& context = world.CreateObject("Context").AddComponent<Zelmo::testing::TestContext>();
        // The bindings are in place before the first tick, and the controller is looked up after
        // it.
        context.install = [this](Zelmo::ContextBase& c) {
            c.BindInstance(journal);
            c.BindInstance(*model);
            c.BindInstance(settings);
            c.BindInstance(chest);
            c.BindInstance<Zelmo::IPopupsManager, QueuedPopups>(popups);
            c.BindController<ChestEvents>();
            c.BindController<ChestController>();
        };
        Tick();
        this->context = &context;
        // The chest controller is found as the last child, so it has to stay the last one bound.
        // With another behind it the cast would give null.
        controller = dynamic_cast<ChestController*>(context.RootController().Children().back().get());
    }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) { context->DispatchEvent(event); }
    /// The tick count now, as the journal writes it.
    static long Now() { return ticks; }
    void Tick() {
        // Counted before the world moves, so an event raised during a tick carries that tick's
        // number.
        ++ticks;
        world.Tick();
    }
    void Seconds(double seconds) {
        // Rounds to the nearest tick: 0.55 seconds is 33 ticks, and the added 0.5 keeps a product
        // just under a whole number from losing one.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) Tick();
    }

    std::vector<std::string> journal;
    std::unique_ptr<GameModel> model;
    ChestSettings settings;
    QueuedPopups popups;
    std::shared_ptr<MonsterData> companion = std::make_shared<MonsterData>();
    // Declared after the journal, model, settings and popups, so it is destroyed before them and
    // its controllers do not outlive what they were bound to.
    qv::World world{1};
    qv::ModelCache models;
    // Built from the world and the model cache, so both must be declared above it.
    ChestView& chest = BuildChestView(world.ActiveScene(), nullptr, models);
    Zelmo::ContextBase* context = nullptr;
    ChestController* controller = nullptr;
};

TEST_F(ChestControllerTest, TheChestStandsAtTheMainArenaTurnedWithItAndShows) {
    EXPECT_FALSE(chest.IsVisible());
    Dispatch(LevelEvents::Loaded);
    const qv::Vec3 expected{13, 0, 100};  // 3 units ahead of the centre, along the arena's +x
    EXPECT_NEAR(glm::distance(chest.Owner().Position(), expected), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(model->ChestPosition, expected), 0, 1e-4f) << "the orbs fly there";
    EXPECT_NEAR(qv::QuatToEuler(chest.Owner().Rotation()).y, 90, 1e-3f);
    EXPECT_TRUE(chest.IsVisible());

    // The chest hides within the call; no tick is needed.
    controller->SetActive(false);  // the next level is not a bonus level
    EXPECT_FALSE(chest.IsVisible());
}

TEST_F(ChestControllerTest, TheChestIsReachedOnceEveryoneArrivedAndTheUpgradeWasOffered) {
    Dispatch(LevelEvents::Loaded);
    model->HeroState = HeroState::ArenaReaching;
    // The event arrives while the hero is still on the way, so the controller has to remember it
    // and wait for the state to change.
    Dispatch(GameEvents::ArenaReached);
    Seconds(0.5);
    EXPECT_TRUE(popups.queue.empty()) << "nothing before the squad stands in the arena";
    model->HeroState = HeroState::Battle;
    Tick();
    EXPECT_EQ(popups.queue, (std::vector<std::string>{"MonstersUpgrade"})) << "a Small companion can still grow";
    // With the popup open, half a second passes and the chest is still not reported as reached.
    Seconds(0.5);
    EXPECT_TRUE(journal.empty());
    popups.queue.clear();
    Tick();
    ASSERT_EQ(journal.size(), 1u);
    // Compares the name alone, since the tick number depends on the tests run before.
    EXPECT_TRUE(journal[0].starts_with("reached"));

    // A Large companion walks straight up to it.
    journal.clear();
    companion->Model->Size = MonsterSize::Large;
    Dispatch(GameEvents::ArenaReached);
    Tick();
    EXPECT_TRUE(popups.queue.empty());
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_TRUE(journal[0].starts_with("reached"));
}

TEST_F(ChestControllerTest, TheKickOpensTheChestAndFiresEachRocketInTurn) {
    Dispatch(LevelEvents::Loaded);
    // The tick counter runs on from one test to the next, so times are measured from here.
    const long t = Now();
    Dispatch(GameEvents::FinalKick);
    EXPECT_TRUE(chest.IsOpening());
    // 180 ticks cover it all: the fourth rocket goes up at 30 + 3 * 15 = 75 and bursts by 75 + 36
    // + 1 = 112.
    Seconds(3);
    // Four rockets: at the delay and an interval apart (in ticks), each bursting its lifetime later; a delayed
    // call started inside a routine's step lands on the tick after its time at the latest.
    const long d = 30, i = 15, life = 36;
    std::vector<long> shots, bursts;
    for (const std::string& line : journal) {
        // Skips the five characters of the name and its space; burst has six.
        if (line.starts_with("shot ")) shots.push_back(std::stol(line.substr(5)) - t);
        if (line.starts_with("burst ")) bursts.push_back(std::stol(line.substr(6)) - t);
    }
    EXPECT_EQ(journal.front(), fmt::format("opened {}", t));
    // With the values above: 30, 45, 60 and 75.
    EXPECT_EQ(shots, (std::vector<long>{d, d + i, d + 2 * i, d + 3 * i}));
    // Fatal, because the loop below indexes both lists by the number of shots.
    ASSERT_EQ(bursts.size(), shots.size());
    for (size_t k = 0; k < shots.size(); ++k) {
        EXPECT_GE(bursts[k] - shots[k], life) << k;
        EXPECT_LE(bursts[k] - shots[k], life + 1) << k;
    }
    EXPECT_EQ(chest.Fireworks().size(), 4u);
}

TEST_F(ChestControllerTest, ARestartClosesTheChestAndDropsThePendingBursts) {
    Dispatch(LevelEvents::Loaded);
    Dispatch(GameEvents::FinalKick);
    // 33 ticks: the first rocket left at 30, the second is due at 45 and the first burst at 66.
    Seconds(settings.FireworksDelay + 0.05);  // one rocket up, its burst still to come
    Dispatch(LevelEvents::Restart);
    // Cleared after the restart, so that whatever appears from here on is a call that survived it.
    journal.clear();
    Seconds(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(chest.IsOpening());
    // A restart closes the chest but leaves it standing, unlike switching the controller off.
    EXPECT_TRUE(chest.IsVisible());
}

}  // namespace
}  // namespace Game::test
