// The no-connection prompt as the game has it: the feature in a context with the popup manager, and the
// popup's view built and drawn (the picture goes to $QV_SERVICES_SHOT, a folder, or the test's temporary one).
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/popups/PopupsController.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/services/localization/LocalizedTextView.h"
#include "game/services/nointernet/NoInternetFeature.h"
#include "game/services/nointernet/NoInternetPopupView.h"
#include "tests/game/services/ServicesFakes.h"

#include "framework/core/ContextBase.h"
#include "tests/framework/core/ContextFixture.h"

#include <cstdlib>

namespace Game::test::services {
namespace {

struct NoInternetPopupTest : ServicesFixture {
    FakeNetwork network;
    Zelmo::PopupsControllerData popupsData;
    Zelmo::ContextBase* context = nullptr;
    NoInternetPopupView* view = nullptr;

    NoInternetPopupTest() {
        auto& object = world.CreateObject("Context");
        object.AddComponent<qv::ui::Canvas>();
        object.AddComponent<qv::ui::RectTransform>();
        auto& c = object.AddComponent<Zelmo::testing::TestContext>();
        view = &BuildNoInternetPopupView(world.ActiveScene(), &object);
        c.install = [this](Zelmo::testing::TestContext& ctx) {
            ctx.BindInstance<PlayerStateData, GameModel>(*model);
            ctx.BindInstance<qv::platform::Network, FakeNetwork>(network);
            ctx.BindInstance(popupsData);
            ctx.Bind<Zelmo::IPopupsManager, Zelmo::PopupsController>();
            ctx.BindFeature<NoInternetFeature>();
        };
        context = &c;
        Ticks(1);
    }
    void Retry() { view->RetryButton()->Clicked().Invoke(); }
};

TEST_F(NoInternetPopupTest, StaysUpUntilARetryFindsTheNetwork) {
    model->SetDebugLevel(1);
    network.reachable = false;
    EXPECT_FALSE(view->Owner().ActiveSelf());
    context->DispatchEvent(LevelEvents::Loaded);
    Ticks(30);
    ASSERT_TRUE(view->Owner().ActiveSelf());
    Retry();  // still offline
    Ticks(30);
    EXPECT_TRUE(view->Owner().ActiveSelf());
    auto& manager = context->GetInstance<Zelmo::IPopupsManager>();
    EXPECT_FALSE(manager.IsEmpty());
    manager.ShowPopup("NoInternet");  // a second request while it is open is refused
    network.reachable = true;
    Retry();
    Ticks(40);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_TRUE(manager.IsEmpty());
}

TEST_F(NoInternetPopupTest, LooksLikeThePopupsOfTheGame) {
    const qv::IVec2 screen{540, 960};
    qv::Display display({.size = screen});
    qv::Renderer renderer(display);
    qv::Input input;
    qv::ui::UiSystem ui{world, input};
    ui.SetScreenSize(screen);
    auto& camera = world.CreateObject("Camera").AddComponent<qv::Camera>();
    camera.clear = qv::CameraClear::Color;
    camera.clearColor = {0.45f, 0.75f, 0.95f, 1};

    // Localised as a Korean player sees it: the labels take their texts from the service.
    for (auto* label : view->Owner().GetComponentsInChildren<LocalizedTextView>(true))
        if (label->Id() == "NoInternetTitle") label->SetText("연결 없음", true);
    view->ShowImmediately();
    Ticks(3);
    qv::UiDrawList list;
    ui.BuildDrawList(list, screen);
    renderer.Draw(world, &list);
    qv::Image shot;
    display.ReadPixels(shot);
    const char* folder = std::getenv("QV_SERVICES_SHOT");
    qv::WritePng(shot, std::filesystem::path(folder ? folder : ::testing::TempDir()) / "no_internet_popup.png");
    auto px = [&](int x, int y) {
        const uint8_t* p = shot.PixelAt(x, y);
        return qv::Vec3(p[0], p[1], p[2]);
    };
    EXPECT_LT(px(10, 10).b, 120);              // the scrim dims the sky
    EXPECT_GT(px(270, 600).g, px(270, 600).r);  // the green retry button below the middle
}

}  // namespace
}  // namespace Game::test::services
