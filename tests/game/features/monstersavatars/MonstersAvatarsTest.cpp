/*
 * Checks the row of monster portraits in a small world: joins are dispatched as events, ticks let
 * the root controller react, and the tests then read its avatars and the views. The fixture
 * installs its own resource provider, so a test decides when a portrait counts as loaded and can
 * look at the state in between. Settings, service and views are fixture members bound into the
 * context before its first tick. A separate test builds the service alone to check its settings.
 */
#include "game/features/monstersavatars/MonstersAvatarsLayout.h"
#include "game/features/monstersavatars/MonstersAvatarsRootController.h"

#include "engine/scene/World.h"
#include "framework/core/ZelmoRoutine.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "tests/framework/core/ContextFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Game::test::avatars {
namespace {

/// Portraits that arrive only when the test lets them.
struct SlowPortraits : ResourceProvider {
    // The image is set from the start and IsDone alone marks the request as unfinished, so Arrive
    // has just a flag to flip. The request is also kept here, because the test must reach it after
    // the caller has got it.
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string&, std::type_index) override {
        auto request = std::make_shared<ResourceRequest>();
        request->Asset = std::make_shared<qv::Image>(4, 4, 0xff8040ffu);
        request->IsDone = instant;
        pending.push_back(request);
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override { ++unloads; }
    // Finishes every request made so far, including those whose loading the game has dropped in
    // the meantime. Later requests take their state from instant again.
    void Arrive() {
        for (auto& request : pending) request->IsDone = true;
    }
    std::vector<std::shared_ptr<ResourceRequest>> pending;
    bool instant = false;
    int unloads = 0;
};

class MonstersAvatarsTest : public ::testing::Test {
protected:
    using T = MonsterType;

    void SetUp() override {
        Zelmo::Controller::ResetIds();
        Zelmo::ZelmoRoutine::ResetIds();
        ResourceProvider::Install(&portraits);
        settings.GreyscaleTransitionDuration = 0.5f;
        settings.HealthChangeSpeed = 0.05f;
        // Four types have portraits while the layout gives three views, so a test can ask for one
        // type too many.
        for (T type : {T::Cat, T::Dog, T::Bat, T::Bird}) {
            AvatarSpriteData data;
            data.Type = type;
            data.Sprite.m_AssetPath = "Assets/Resources/sprites/portraits/creatures/" + std::string(qv::EnumName(type)) + ".png";
            settings._spriteData.push_back(data);
        }
        healthBars.Gradient.Keys = {{0, {1, 0, 0, 1}}, {1, {0, 1, 0, 1}}};
        // Comes after the loop because the constructor already reads the sprite list: it throws
        // when a type is in it twice.
        service = std::make_unique<MonstersAvatarsService>(settings);
        auto& context = world.CreateObject("Context").AddComponent<Zelmo::testing::TestContext>();
        context.install = [this](Zelmo::ContextBase& c) {
            c.BindInstance(settings);
            c.BindInstance(healthBars);
            c.BindInstance(*service);
            c.BindInstance(layout);
            c.BindInstance(views);
            c.BindController<MonsterAvatarController>().AsMultiply();
            c.BindController<MonstersAvatarsRootController>();
        };
        world.Tick();
        this->context = &context;
        // Takes the last child of the context's root, so the controller under test has to stay in
        // that place. With another type there the cast gives null, and root would be unusable.
        root = dynamic_cast<MonstersAvatarsRootController*>(context.RootController().Children().back().get());
    }
    void TearDown() override { ResourceProvider::ResetForNewProcess(); }

    // Gives each monster its own model at 100 of 100 health, so the share on the bar is the health
    // divided by 100.
    std::shared_ptr<MonsterData> Monster(T type) {
        auto monster = std::make_shared<MonsterData>();
        monster->Type = type;
        monster->Model = std::make_shared<MonsterModel>(type);
        monster->Model->TotalHealth = 100;
        monster->Model->SetHealth(100);
        return monster;
    }
    void Join(const std::shared_ptr<MonsterData>& monster) { context->DispatchEvent(MonsterEvents::AddToSquad, monster); }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) { context->DispatchEvent(event); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }
    /// The view index each shown type took.
    std::map<T, size_t> ViewsByType() const {
        // Matches views by address, so the result shows which slot was taken: a cat in the first
        // view gives Cat and 0. An avatar whose view is not in the list would be left out.
        std::map<T, size_t> out;
        for (const auto& [type, avatar] : root->Avatars())
            for (size_t i = 0; i < views.size(); ++i)
                if (&avatar->View() == views[i]) out[type] = i;
        return out;
    }

    SlowPortraits portraits;
    MonstersAvatarsSettings settings;
    HealthBarsSettings healthBars;
    std::unique_ptr<MonstersAvatarsService> service;
    // Declared after the settings and the service, so it is destroyed before them and the objects
    // in it do not outlive what was bound.
    qv::World world{1};
    qv::GameObject& canvas = world.CreateObject("Canvas");
    MonstersAvatarsLayoutView& layout = BuildMonstersAvatarsViews(canvas);
    // Members are initialised in the order of their declaration, so canvas and layout have to stay
    // above: the views collected here are there once the layout has been built under the canvas.
    Zelmo::ViewList<MonsterAvatarView> views = [this] {
        Zelmo::ViewList<MonsterAvatarView> list;
        for (auto* view : canvas.GetComponentsInChildren<MonsterAvatarView>(true)) list.push_back(view);
        return list;
    }();
    Zelmo::ContextBase* context = nullptr;
    MonstersAvatarsRootController* root = nullptr;
};

TEST_F(MonstersAvatarsTest, JoinsStillLoadingHoldTheirViewsSoNoneGoesPastTheLast) {
    ASSERT_EQ(views.size(), 3u);
    auto cat = Monster(T::Cat), dog = Monster(T::Dog), bat = Monster(T::Bat), bird = Monster(T::Bird);
    Join(cat);
    Join(Monster(T::Cat));  // a second cat shares the first one's avatar
    Join(dog);
    Join(bat);
    Join(bird);  // a fourth type: no view is left for it
    // The portraits are still pending here, so slots must be given out by joins and not by avatars
    // already shown. Counting shown avatars would give 0 for each type and send them all to the
    // same view.
    Ticks(2);
    EXPECT_TRUE(root->Avatars().empty()) << "nothing shows before its portrait is there";
    portraits.Arrive();
    Ticks(2);
    EXPECT_EQ(ViewsByType(), (std::map<T, size_t>{{T::Cat, 0}, {T::Dog, 1}, {T::Bat, 2}}));
    // The two cats have a model each; the avatar must keep that of the first to join.
    EXPECT_EQ(&root->Avatars().at(T::Cat)->Model(), cat->Model.get());
    EXPECT_TRUE(views[0]->IsVisible());
    EXPECT_TRUE(views[0]->HasSprite());
}

TEST_F(MonstersAvatarsTest, ARestartOrASwitchOffDropsThePortraitsStillLoading) {
    Join(Monster(T::Cat));
    Ticks(1);
    // The restart comes while the cat's request is open, and Arrive then completes it, so a load
    // that still ran on would show itself in the ticks below.
    Dispatch(LevelEvents::Restart);
    portraits.Arrive();
    Ticks(3);
    EXPECT_TRUE(root->Avatars().empty()) << "the cat of the last go must not appear in this one";
    portraits.instant = true;
    Join(Monster(T::Dog));
    Ticks(3);
    EXPECT_EQ(ViewsByType(), (std::map<T, size_t>{{T::Dog, 0}})) << "joins start again at the first view";

    portraits.instant = false;
    // Now Dog is shown and Bat is loading, so switching off has to clear both an avatar and a
    // pending join.
    Join(Monster(T::Bat));
    Ticks(1);
    root->SetActive(false);  // the next level is not a gym level
    portraits.Arrive();
    Ticks(3);
    EXPECT_TRUE(root->Avatars().empty());
    EXPECT_TRUE(root->Preparing().empty());
    EXPECT_GE(portraits.unloads, 1) << "the portraits are released";
    for (auto* view : views) {
        EXPECT_FALSE(view->IsVisible());
        EXPECT_FALSE(view->HasSprite());
    }
    Join(Monster(T::Bird));  // switched off: it hears nothing
    Ticks(3);
    EXPECT_TRUE(root->Preparing().empty());
}

TEST_F(MonstersAvatarsTest, TheBarFollowsHealthAtItsSpeedAndThePortraitGreysWithDeath) {
    portraits.instant = true;
    auto cat = Monster(T::Cat);
    Join(cat);
    Ticks(2);
    MonsterAvatarController& avatar = *root->Avatars().at(T::Cat);
    MonsterAvatarView& view = avatar.View();

    // From 1 to 0.5 at 0.05 a frame takes ten frames. One is checked here, and the 20 that follow
    // leave room to prove that the bar stops at its target.
    cat->Model->SetHealth(50);
    Ticks(1);
    EXPECT_NEAR(view.HealthValue(), 0.95f, 1e-5f) << "one step a frame";
    Ticks(20);
    EXPECT_NEAR(view.HealthValue(), 0.5f, 1e-5f);
    EXPECT_FALSE(avatar.IsFeedbackPlaying());

    // The check follows without a tick, so the pop has to start inside SetHealth.
    cat->Model->SetHealth(80);
    EXPECT_TRUE(avatar.IsFeedbackPlaying()) << "a heal pops the portrait";
    cat->Model->SetHealth(90);  // a second heal during the pop does not restart it
    Ticks(60);
    EXPECT_FALSE(avatar.IsFeedbackPlaying());
    EXPECT_NEAR(view.HealthValue(), 0.9f, 1e-5f);

    cat->Model->SetHealth(0);
    Ticks(40);
    EXPECT_FLOAT_EQ(view.GrayscaleValue(), 1);
    Dispatch(LevelEvents::Revive);
    // The fade lasts 0.5 s, as set in SetUp. After 15 ticks it must be part way, and 45 ticks in
    // all must be enough to end it.
    Ticks(15);
    EXPECT_GT(view.GrayscaleValue(), 0);
    EXPECT_LT(view.GrayscaleValue(), 1);
    Ticks(30);
    EXPECT_FLOAT_EQ(view.GrayscaleValue(), 0);

    Dispatch(BattleEvents::Win);  // the final battle: the row hides, the avatars stay
    Ticks(40);
    EXPECT_FALSE(view.IsVisible());
    EXPECT_EQ(root->Avatars().size(), 1u);
}

TEST(MonstersAvatarsServiceTest, ATypeListedTwiceIsAnAuthoringError) {
    MonstersAvatarsSettings settings;
    // The sprites stay empty, as the repeated type alone must make the constructor throw.
    settings._spriteData = {{MonsterType::Cat, {}}, {MonsterType::Cat, {}}};
    EXPECT_THROW(MonstersAvatarsService{settings}, std::invalid_argument);
}

}  // namespace
}  // namespace Game::test::avatars
