// The in-world board: made for players who see advertisements, shown while a level is played, posed at the
// arena, following the camera, and gone for good after the no-ads purchase. The last test draws it (to
// $QV_SERVICES_SHOT, a folder, or the test's temporary one).
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "framework/popups/PopupsEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/services/liveads/LiveAdsController.h"
#include "game/services/liveads/LiveAdsFeature.h"
#include "platform/LocalInWorldAds.h"
#include "tests/framework/core/ContextFixture.h"
#include "tests/game/services/ServicesFakes.h"

#include <cstdlib>

namespace Game::test::services {
namespace {

// Each template pairs a board's name with the function that builds it. The positions are offsets
// from the camera, and the one-second move takes 60 ticks, so the tests can work out exact poses
// at a given tick.
LiveAdsSettings Settings() {
    LiveAdsSettings settings;
    settings.Mode = LiveAdsMode::Gadsme;
    settings.GadsmeTemplate = {"LiveAdsGadsmeBoard", &BuildLiveAdsGadsmeView};
    settings.AnzuTemplate = {"LiveAdsAnzuBoard", &BuildLiveAdsAnzuView};
    settings.AdvertyTemplate = {"LiveAdsAdvertyBoard", &BuildLiveAdsAdvertyView};
    settings.MovingAmplitudeX = settings.MovingAmplitudeY = settings.RotationAmplitude = 0;  // no sway: exact poses
    settings.ChangeTransformDuration = 1;
    settings.DefaultTransform.Position = {2, 2, 9};
    settings.BossTransform.Position = {-2, 3, 10};
    settings.BattleTransform.Position = {2, 3, 10};
    return settings;
}

// Tests change the settings or the model first and then call Start, which binds these same objects
// into a new context. The fake networks record what the board asks of them and deliver content
// only when told to.
struct LiveAdsTest : ServicesFixture {
    FakeInWorldNetworks networks;
    // Matches the mode chosen in Settings. A test that picks another mode has to look at that
    // network's own fake instead, as Load delivers through this one.
    FakeInWorldAds& boards = networks.gadsme;
    LiveAdsSettings settings = Settings();
    qv::Camera& camera = world.CreateObject("Camera").AddComponent<qv::Camera>();
    Zelmo::ContextBase* context = nullptr;

    Zelmo::ContextBase& Start() {
        App::ResetForNewProcess();  // the flags are set once a process; a test may start several contexts
        App::SetMode(App::Mode::Production);
        auto& object = world.CreateObject("Context");
        auto& c = object.AddComponent<Zelmo::testing::TestContext>();
        // Runs during the tick below, not here, and binds fixture members by reference, so they
        // have to outlive the context.
        c.install = [this](Zelmo::testing::TestContext& ctx) {
            ctx.BindInstance(settings);
            ctx.BindInstance<GameModel, GameModel>(*model);
            ctx.BindInstance(camera);
            ctx.BindInstance(networks.networks);
            ctx.BindFeature<LiveAdsFeature>();
        };
        Ticks(1);
        context = &c;
        return c;
    }
    // Finds the controller by type among the root's children. It throws when there is none, so
    // callers get a valid reference or a failed test; a test that expects no controller asks the
    // container for the binding instead.
    LiveAdsController& Controller() {
        for (auto& child : context->RootController().Children())
            if (auto* found = dynamic_cast<LiveAdsController*>(child.get())) return *found;
        throw std::logic_error("no board controller");
    }
    // Null when no board was made, which several tests expect, so check it before following the
    // pointer.
    LiveAdsBaseView* Board() { return Controller().View(); }
    /// Loads a level whose content arrives at once.
    void Load() {
        context->DispatchEvent(LevelEvents::Loaded);
        // Gives the board time to ask for the new level's content, so that the delivery below
        // answers that request. A board has to exist already, which takes PlayerStateLoaded first.
        Ticks(2);
        boards.DeliverLast();
    }
};

// The purchase is recorded before the context starts, so this covers a returning buyer; the
// purchase made while a board exists has its own test below.
TEST_F(LiveAdsTest, APlayerWhoBoughtNoAdsGetsNoBoard) {
    model->SetNoAdsPurchased();
    auto& c = Start();
    c.DispatchEvent(GameEvents::PlayerStateLoaded);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_TRUE(boards.deliveries.empty());
}

// Three states are kept apart here: the border is active once content has arrived, the controller
// is then loaded, but it becomes visible only when the level is played.
TEST_F(LiveAdsTest, ContentShowsOnceTheLevelIsPlayed) {
    auto& c = Start();
    c.DispatchEvent(GameEvents::PlayerStateLoaded);
    ASSERT_NE(Board(), nullptr);
    EXPECT_FALSE(Board()->IsBorderActive());  // an empty frame is never seen
    Load();
    EXPECT_TRUE(Board()->IsBorderActive());
    EXPECT_TRUE(Controller().IsLoaded());
    EXPECT_FALSE(Controller().IsVisible());  // the hero still stands before the tap
    c.DispatchEvent(LevelEvents::Started);
    EXPECT_TRUE(Controller().IsVisible());
    c.DispatchEvent(BattleEvents::Win);
    EXPECT_FALSE(Controller().IsVisible());
    // Half a second for the board to pop out. The controller reports it as hidden at once, while
    // its object is switched off only when that has finished.
    Ticks(30);
    EXPECT_FALSE(Board()->Owner().ActiveSelf());  // popped out

    // The next level: switched off and on for fresh content, which shows at once during a battle.
    context->DispatchEvent(LevelEvents::Loaded);
    Ticks(2);
    EXPECT_TRUE(Board()->Owner().ActiveSelf());
    // No Started event is sent for this level: the battle state alone has to make the delivered
    // content show.
    model->LevelState = LevelState::Battle;
    boards.DeliverLast();
    EXPECT_TRUE(Controller().IsVisible());
}

TEST_F(LiveAdsTest, FollowsTheCameraAndMovesToTheArenaPose) {
    auto& c = Start();
    c.DispatchEvent(GameEvents::PlayerStateLoaded);
    Load();
    // The model and the camera object both hold the position, so the two are set together to keep
    // them in agreement.
    model->CameraPosition = {0, 5, -5};
    camera.Owner().SetPosition(model->CameraPosition);
    Ticks(1);
    auto near = [](qv::Vec3 a, qv::Vec3 b) { return glm::length(a - b) < 1e-3f; };
    // Camera plus default offset: (0, 5, -5) + (2, 2, 9) = (2, 7, 4).
    EXPECT_TRUE(near(Board()->Owner().Position(), {2, 7, 4}));

    model->LevelType = LevelType::Boss;
    c.DispatchEvent(GameEvents::ArenaReached);
    Ticks(30);  // about half way
    // Half of the move from x 2 to x -2 is 0, and y goes from 7 to 8, so 7.5. The tolerance for x
    // is wider because x travels four units and y one: a tick more or less shifts a steady move by
    // about 0.07 in x and 0.02 in y.
    EXPECT_NEAR(Board()->Owner().Position().x, 0, 0.1f);
    EXPECT_NEAR(Board()->Owner().Position().y, 7.5f, 0.05f);
    c.DispatchEvent(LevelEvents::Restart);  // cuts the move
    Ticks(2);
    EXPECT_TRUE(near(Board()->Owner().Position(), {2, 7, 4}));
    // Compares addresses, not values: the controller has to refer to the bound settings
    // themselves, so a copy with equal numbers would fail.
    EXPECT_EQ(&Controller().CurrentTransform(), &settings.DefaultTransform);

    c.DispatchEvent(GameEvents::ArenaReached);
    // Ten ticks more than the move takes. The current transform is checked only after the end,
    // since the move has to be complete.
    Ticks(70);
    EXPECT_EQ(&Controller().CurrentTransform(), &settings.BossTransform);
}

TEST_F(LiveAdsTest, AnotherArenaGlidesOnFromWhereTheBoardIs) {
    auto& c = Start();
    c.DispatchEvent(GameEvents::PlayerStateLoaded);
    Load();
    model->CameraPosition = {0, 5, -5};
    camera.Owner().SetPosition(model->CameraPosition);
    model->LevelType = LevelType::Gym;
    c.DispatchEvent(GameEvents::ArenaReached);
    Ticks(30);
    // Roughly 4.5, between the default pose at -5 + 9 = 4 and the battle pose at -5 + 10 = 5. A
    // restart from the default pose would be off by about 0.5, ten times the tolerance below.
    const float halfWay = Board()->Owner().Position().z;
    c.DispatchEvent(GameEvents::ArenaReached);  // the next arena while the first move runs
    Ticks(1);
    EXPECT_NEAR(Board()->Owner().Position().z, halfWay, 0.05f) << "no jump back to the default pose";
    Ticks(70);
    EXPECT_EQ(&Controller().CurrentTransform(), &settings.BattleTransform);
    c.DispatchEvent(GameEvents::ArenaReached);
    // Checked in the middle of a possible move on purpose: a replay from the default pose would
    // stand near 4.5 now, while after a full second it would look the same as staying.
    Ticks(30);
    EXPECT_NEAR(Board()->Owner().Position().z, 5, 1e-3f) << "already there, it stays";
}

TEST_F(LiveAdsTest, EachModeBuildsItsNetworksBoardAndStartsThatNetwork) {
    // One row for each network: the mode, the fake that should be used and the exact calls
    // expected of it, in order. Only Gadsme gets a call before the camera is handed over.
    struct Case {
        LiveAdsMode mode;
        FakeInWorldAds* network;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{LiveAdsMode::Adverty, &networks.adverty, {"camera"}},
                          Case{LiveAdsMode::Anzu, &networks.anzu, {"camera"}},
                          Case{LiveAdsMode::Gadsme, &networks.gadsme, {"no consent dialog", "camera"}}}) {
        SCOPED_TRACE(qv::EnumName(c.mode));
        for (FakeInWorldAds* n : {&networks.adverty, &networks.anzu, &networks.gadsme}) {
            // The fakes are shared by all passes, so what an earlier pass left is cleared;
            // otherwise the check that the other networks stay untouched would fail.
            n->calls.clear();
            n->deliveries.clear();
            n->camera = nullptr;
        }
        settings.Mode = c.mode;
        Start().DispatchEvent(GameEvents::PlayerStateLoaded);
        LiveAdsBaseView* board = Board();
        ASSERT_NE(board, nullptr);
        const bool rightView = c.mode == LiveAdsMode::Adverty ? dynamic_cast<LiveAdsAdvertyView*>(board) != nullptr
                               : c.mode == LiveAdsMode::Anzu  ? dynamic_cast<LiveAdsAnzuView*>(board) != nullptr
                                                              : dynamic_cast<LiveAdsGadsmeView*>(board) != nullptr;
        EXPECT_TRUE(rightView);
        EXPECT_EQ(c.network->calls, c.calls);
        EXPECT_EQ(c.network->camera, &camera);
        // One request comes from making the board alone, as no level has been loaded in this pass.
        EXPECT_EQ(c.network->deliveries.size(), 1u) << "the board asks its own network for content";
        for (FakeInWorldAds* n : {&networks.adverty, &networks.anzu, &networks.gadsme})
            if (n != c.network) EXPECT_TRUE(n->calls.empty() && n->deliveries.empty());
        c.network->DeliverLast();
        EXPECT_TRUE(board->IsBorderActive());
        EXPECT_TRUE(Controller().IsLoaded());
        // The old context has to be gone before the next pass clears the fakes and starts another,
        // so that its board cannot add calls to them.
        context->Owner().Destroy();
        Ticks(1);
    }
}

TEST_F(LiveAdsTest, OneNetworksMenuModeFollowsThePopupsButNotTheWinPopup) {
    settings.Mode = LiveAdsMode::Anzu;
    auto& c = Start();
    c.DispatchEvent(GameEvents::PlayerStateLoaded);
    FakeInWorldAds& anzu = networks.anzu;
    // Drops the calls made while the network started, so the list compared at the end holds only
    // menu switches.
    anzu.calls.clear();
    c.DispatchEvent(Zelmo::PopupsEvents::Show, std::string("Win"));
    EXPECT_FALSE(anzu.IsMenuMode());
    c.DispatchEvent(Zelmo::PopupsEvents::Hide, std::string("Win"));
    EXPECT_TRUE(anzu.calls.empty()) << "nothing to switch off";
    c.DispatchEvent(Zelmo::PopupsEvents::Show, std::string("Settings"));
    EXPECT_TRUE(anzu.IsMenuMode());
    c.DispatchEvent(Zelmo::PopupsEvents::Hide, std::string("Win"));  // any popup's hiding ends it
    EXPECT_FALSE(anzu.IsMenuMode());
    // The exact list also shows that the Win popup caused no switch and that hiding a popup while
    // the mode was off sent no second "menu off".
    EXPECT_EQ(anzu.calls, (std::vector<std::string>{"menu on", "menu off"}));

    // Other networks have no menu mode to follow.
    c.Owner().Destroy();
    Ticks(1);
    settings.Mode = LiveAdsMode::Gadsme;
    Start().DispatchEvent(GameEvents::PlayerStateLoaded);
    context->DispatchEvent(Zelmo::PopupsEvents::Show, std::string("Settings"));
    EXPECT_FALSE(networks.gadsme.IsMenuMode());
}

TEST_F(LiveAdsTest, AModeWithoutItsTemplateShowsNoBoardAndSaysWhy) {
    settings.Mode = LiveAdsMode::Adverty;
    settings.AdvertyTemplate = {};
    Start().DispatchEvent(GameEvents::PlayerStateLoaded);
    EXPECT_EQ(Board(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Adverty"), std::string::npos) << errors[0];
    // A level still loads and starts without a board: these events have to pass without a crash.
    context->DispatchEvent(LevelEvents::Loaded);
    context->DispatchEvent(LevelEvents::Started);
    Ticks(2);
}

TEST_F(ServicesFixture, EveryNetworksBoardIsNamedInTheShippedSettings) {
    auto settings = qv::ReadRecordFile<LiveAdsSettings>(QV_SOURCE_DIR "/content/settings/LiveAdsSettings.json");
    TemplateCatalog catalog;
    RegisterLiveAdsTemplates(catalog);
    // Turns the template names read from the file into their builders, so the catalog has to be
    // filled before this call.
    catalog.Resolve(settings, "LiveAdsSettings.json");
    EXPECT_TRUE(settings.AdvertyTemplate && settings.AnzuTemplate && settings.GadsmeTemplate);
    qv::Json json = qv::ToJson(settings);
    // Starts from the valid shipped record and empties one field, so the refusal can only come
    // from that field.
    json["AnzuTemplate"] = qv::Json("");
    try {
        qv::FromJson<LiveAdsSettings>(json, "LiveAdsSettings.json");
        // Reached only if reading did not throw. Without it, a record accepted by mistake would
        // let the test pass.
        ADD_FAILURE() << "a missing board template is refused";
    } catch (const qv::RecordError& e) {
        EXPECT_NE(std::string(e.what()).find("LiveAdsSettings.json: AnzuTemplate: must name a board template"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(LiveAdsTest, TheNoAdsPurchaseDestroysTheBoardForGood) {
    auto& c = Start();
    c.DispatchEvent(GameEvents::PlayerStateLoaded);
    Load();
    // A handle turns false when its object is destroyed, so it can be tested afterwards, where a
    // plain pointer would dangle.
    qv::Handle<qv::GameObject> board(&Board()->Owner());
    // Counted after the first level's request, so any growth by the end means that something still
    // asks for content after the purchase.
    const size_t requested = boards.deliveries.size();
    c.DispatchEvent(GameEvents::NoAdsPurchased);
    Ticks(1);
    EXPECT_FALSE(board);
    c.DispatchEvent(LevelEvents::Loaded);
    c.DispatchEvent(LevelEvents::Started);
    Ticks(2);
    EXPECT_EQ(boards.deliveries.size(), requested);
}

TEST_F(LiveAdsTest, IsNotAvailableWhenDisabledOrWithoutAdvertisements) {
    settings.Mode = LiveAdsMode::Disabled;
    Start();
    // Asks the container directly, because Controller would throw here.
    EXPECT_FALSE(context->Container().HasBinding<LiveAdsController>());
}

TEST_F(ServicesFixture, TheBoardLooksLikeAToyDroneCarryingASign) {
    const qv::IVec2 screen{540, 960};
    qv::Display display({.size = screen});
    qv::Renderer renderer(display);
    qv::platform::ServiceLog log({});
    qv::platform::BoardsConfig config;
    // No waiting time for content, so the 40 ticks below are enough for the board to fill and
    // appear.
    config.deliverSeconds = 0;
    qv::platform::LocalInWorldAds provider(world, log, config, "anzu");
    auto& camera = world.CreateObject("Camera").AddComponent<qv::Camera>();
    camera.clear = qv::CameraClear::Color;
    camera.clearColor = {0.55f, 0.78f, 0.98f, 1};
    camera.Owner().SetPosition({0, 0.4f, -4.5f});
    camera.Owner().LookAt({0, 0.1f, 0});
    world.CreateObject("Sun").AddComponent<qv::Sun>().Owner().SetEulerAngles({50, 30, 0});
    auto& board = BuildLiveAdsAnzuView(world.ActiveScene(), nullptr);
    board.SetNetwork(provider);
    board.Owner().SetActive(true);
    board.Initialize();
    // A slight turn, so the picture shows the depth of the model and not only its flat front.
    board.Owner().SetEulerAngles({0, 14, 0});
    board.Owner().StartRoutine(board.ShowRoutine());
    Ticks(40);
    // Stops here if no content arrived, since a picture of the empty frame would say nothing about
    // the board.
    ASSERT_TRUE(board.IsBorderActive());
    renderer.Draw(world, nullptr);
    qv::Image shot;
    display.ReadPixels(shot);
    // Without the variable the picture goes to the test's temporary folder, so the drawing is
    // written either way.
    const char* folder = std::getenv("QV_SERVICES_SHOT");
    qv::WritePng(shot, std::filesystem::path(folder ? folder : ::testing::TempDir()) / "live_ads_board.png");
    // The centre of the 540 by 960 picture.
    const uint8_t* middle = shot.PixelAt(270, 480);
    // The sum is made in int, so adding 30 to a byte cannot wrap round. The bare background fails
    // the check, as its green (0.78) is above its red (0.55); the board has to cover this pixel.
    EXPECT_GT(middle[0], middle[1] + 30);  // the plum placeholder face fills the middle
}

}  // namespace
}  // namespace Game::test::services
