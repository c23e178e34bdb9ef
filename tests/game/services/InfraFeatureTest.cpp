// The platform services as the game binds them, over the local providers: which implementations each build
// gets, and what playing levels leaves in the services log.
#include "engine/assets/AssetPaths.h"
#include "framework/popups/PopupsController.h"
#include "game/foundation/assets/AssetsLoadController.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/services/ads/EmptyRewardedVideoService.h"
#include "game/services/ads/InterstitialService.h"
#include "game/services/ads/RewardedVideoService.h"
#include "game/services/analytics/AdjustController.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/BannersController.h"
#include "game/services/iap/IAPService.h"
#include "game/services/infra/InfraFeature.h"
#include "game/services/infra/PlatformBindings.h"
#include "game/services/localization/LocalizationService.h"
#include "platform/LocalServices.h"
#include "tests/framework/core/ContextFixture.h"
#include "tests/game/services/ServicesFakes.h"

#include <fstream>

namespace Game::test::services {
namespace {

// Both references stay in use while the routine is suspended, so the service and the flag have to
// outlive the wait. The flag turns true only once the awaited interstitial is over, which lets a
// test tell a closed advertisement from one still on screen.
qv::Routine AwaitInterstitial(IInterstitialService& service, bool& done) {
    co_await service.ShowInterstitialAsync(InterstitialPlacementType::LevelComplete);
    done = true;
}

// Each test starts one or more contexts through Start, and the contexts share one world, one set
// of local providers and one model. Has looks only at the context started last, while Log reads
// the file under the test's folder, whichever context caused the entries.
struct InfraFeatureTest : ServicesFixture {
    qv::GameEnvironment environment;
    std::unique_ptr<qv::platform::LocalServices> platform;
    Zelmo::PopupsControllerData popupsData;
    IAPSettings iapSettings{{}, {{"com.quillavex.noads", IAPType::NoAds, IAPProductType::NonConsumable}}};
    qv::GameObject& loader = world.CreateObject("Loader");
    HidableObject& loaderView = loader.AddComponent<HidableObject>();
    Zelmo::ContextBase* context = nullptr;
    // Handles, not pointers: the destructor tests each one before use, so a context that is
    // already gone is skipped.
    std::vector<qv::Handle<qv::GameObject>> contexts;
    // Read by the member initializer, before the constructor body changes the root, so the
    // destructor can put the earlier value back for the tests that follow.
    std::filesystem::path savedRoot = qv::AssetsRoot();

    InfraFeatureTest() {
        // The assets root and the save folder are both set before the local providers are built,
        // because the providers receive this environment in their constructor.
        qv::SetAssetsRoot(QV_ASSETS_DIR);
        environment.saveFolder = folder;
        platform = std::make_unique<qv::platform::LocalServices>(world, environment);
    }
    ~InfraFeatureTest() override {
        // The context's services unsubscribe from the providers as they go, so they go first.
        for (auto& object : contexts)
            if (object) object->Destroy();
        // The tick lets the destroyed contexts go while the providers still exist; only then is
        // the platform released.
        Ticks(1);
        platform.reset();
        qv::SetAssetsRoot(savedRoot);
    }

    // The flags come first because the bindings under test depend on them. The install callback is
    // assigned after the component is added and runs in the tick below, so the container is ready
    // only when this returns. A second call in one test needs App::ResetForNewProcess before it.
    Zelmo::ContextBase& Start(App::Mode mode, bool editor = false) {
        App::SetEditor(editor);
        App::SetMode(mode);
        auto& object = world.CreateObject("Context");
        contexts.emplace_back(&object);
        auto& c = object.AddComponent<Zelmo::testing::TestContext>();
        c.install = [this](Zelmo::testing::TestContext& ctx) {
            BindPlatformServices(ctx, *platform);
            ctx.BindInstance(environment);
            // One model is bound under two types, so a change made through the fixture, such as a
            // raised level number, is seen by users of either binding.
            ctx.BindInstance<GameModel, GameModel>(*model);
            ctx.BindInstance<PlayerStateData, GameModel>(*model);
            ctx.BindInstance(*storage);
            ctx.BindInstance(popupsData);
            ctx.Bind<Zelmo::IPopupsManager, Zelmo::PopupsController>();
            ctx.BindInstance(iapSettings);
            ctx.Bind<IIAPService, IAPService>();
            ctx.BindInstance<HidableObject, HidableObject>(loaderView);
            ctx.BindFeature<InfraFeature>();
        };
        Ticks(1);
        context = &c;
        return c;
    }
    template <class T>
    bool Has() const {
        return context->Container().HasBinding<T>();
    }
    // Reads the whole file afresh on each call. A file that cannot be opened gives an empty
    // string, so the searches in the tests then fail on their own expectations.
    std::string Log() const {
        std::ifstream in(folder / "services.log");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(InfraFeatureTest, ProductionBindsTheRealServicesAndReportsEveryLevel) {
    auto& c = Start(App::Mode::Production);
    // The cast is made on a pointer, so a wrong implementation gives null and a failed
    // expectation, where a cast on the reference would throw.
    EXPECT_NE(dynamic_cast<RewardedVideoService*>(&c.GetInstance<IRewardedVideoService>()), nullptr);
    EXPECT_NE(dynamic_cast<InterstitialService*>(&c.GetInstance<IInterstitialService>()), nullptr);
    EXPECT_TRUE(Has<AnalyticsController>() && Has<AdjustController>() && Has<BannersController>());
    EXPECT_EQ(c.GetInstance<LocalizationService>().GetLocalizedText("Retry"), "Retry");
    EXPECT_NE(dynamic_cast<AssetsLoadController*>(&c.GetInstance<IAssetsLoader>()), nullptr);  // shared by injection

    c.DispatchEvent(GameEvents::PlayerStateLoaded);
    auto& interstitials = c.GetInstance<IInterstitialService>();
    for (int level = 0; level < 5; ++level) {
        c.DispatchEvent(LevelEvents::Loaded);
        c.DispatchEvent(LevelEvents::Started);
        Ticks(60);  // the advertising starts half a second in
        // A fresh flag for each level: one kept from the level before would already be true and
        // prove nothing.
        bool closed = false;
        loader.StartRoutine(AwaitInterstitial(interstitials, closed));
        // At 60 ticks a second this is 180 ticks against the 120 the placeholder needs, so the
        // routine ends before its flag goes out of scope.
        Ticks(60 * 3);  // the placeholder closes itself after 2 s
        EXPECT_TRUE(closed) << level;
        c.DispatchEvent(LevelEvents::Completed);
        // Raised after Completed, so all events of one pass go out under the same number. The
        // search for level 005 below relies on these steps.
        model->IncreaseLevelNumber();
    }
    const std::string log = Log();
    // The search is for raw text, so it also fixes the order of the two fields in the entry and
    // the absence of spaces between them.
    EXPECT_NE(log.find(R"("call":"ShowInterstitial","placement":"LevelComplete")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("level":"005")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("call":"ShowBanner")"), std::string::npos);
    EXPECT_NE(log.find(R"("call":"Initialize")"), std::string::npos);  // the store, started on level load
    // The message after the check is evaluated only when the check fails, so front is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The two cases differ in more than advertisements: the no-ads build drops analytics but keeps
// banners, while the editor in production mode keeps analytics but drops banners.
TEST_F(InfraFeatureTest, BuildsWithoutAdvertsAndTheEditorGetTheEmptyServices) {
    auto& c = Start(App::Mode::DevelopmentNoAds);
    EXPECT_NE(dynamic_cast<EmptyRewardedVideoService*>(&c.GetInstance<IRewardedVideoService>()), nullptr);
    EXPECT_NE(dynamic_cast<EmptyInterstitialService*>(&c.GetInstance<IInterstitialService>()), nullptr);
    EXPECT_FALSE(Has<AnalyticsController>() || Has<AdjustController>());
    EXPECT_TRUE(Has<BannersController>());

    // Clears the process flags so that Start can set another mode. The first context stays alive
    // beside the second, and Has answers for the second from here on.
    App::ResetForNewProcess();
    auto& editor = Start(App::Mode::Production, true);
    EXPECT_NE(dynamic_cast<EmptyRewardedVideoService*>(&editor.GetInstance<IRewardedVideoService>()), nullptr);
    EXPECT_FALSE(Has<BannersController>());
    EXPECT_TRUE(Has<AnalyticsController>());
}

}  // namespace
}  // namespace Game::test::services
