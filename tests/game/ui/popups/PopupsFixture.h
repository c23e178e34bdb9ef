#pragma once
// A game context for the popups: the popup manager, a player model on a store of its own, a rewarded-video
// service the test answers by hand, the texts table, the kit's sprites, and a journal of the events the
// popups send.
#include "engine/assets/AssetPaths.h"
#include "engine/core/GameEnvironment.h"
#include "engine/preferences/PreferencesStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"
#include "framework/popups/PopupsController.h"
#include "framework/popups/PopupsEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/storage/StorageUtil.h"
#include "game/services/ads/IRewardedVideoService.h"
#include "game/services/localization/LocalizationService.h"
#include "tests/framework/core/ContextFixture.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::test::popups {

/// Keeps every request; the test answers the last one, or says a video is ready.
class FakeRewardedVideos : public IRewardedVideoService {
public:
    struct Request {
        std::string placement;
        Zelmo::Callback<bool> callback;
    };
    void ShowRewardedVideo(RewardedVideoTrigger trigger, Zelmo::Callback<bool> callback) override {
        requests.push_back({std::string(qv::EnumName(trigger)), std::move(callback)});
    }
    void ShowRewardedVideo(const std::string& trigger, Zelmo::Callback<bool> callback) override {
        requests.push_back({trigger, std::move(callback)});
    }
    bool IsVideoReady() const override { return ready; }
    /// Answers the last request.
    void Answer(bool earned) {
        ASSERT_FALSE(requests.empty());
        auto callback = requests.back().callback;
        if (callback.IsAlive()) callback(earned);
    }

    std::vector<Request> requests;
    bool ready = false;
};

/// Writes down the events of the popups, in order.
class EventJournal : public Zelmo::Controller {
public:
    explicit EventJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        Note(GameEvents::WinPopupShown, "WinPopupShown");
        Note(GameEvents::WinPopupHidden, "WinPopupHidden");
        Note(GameEvents::CanvasPressed, "CanvasPressed");
        Note(GameEvents::Click, "Click");
        Note(GameEvents::EvolveButtonPressed, "EvolveButtonPressed");
        Note(GameEvents::CharacterPopupOpened, "CharacterPopupOpened");
        Note(GameEvents::CharacterPopupClosed, "CharacterPopupClosed");
        Note(LevelEvents::Next, "Next");
        Note(LevelEvents::Restart, "Restart");
        Note(LevelEvents::Revive, "Revive");
        Note(MonsterEvents::UpgradeStart, "UpgradeStart");
        Note(MonsterEvents::Upgrade, "Upgrade");
        Note(MonsterEvents::UpgradeCompleted, "UpgradeCompleted");
        Note(MonsterEvents::Unlocked, "Unlocked");
        AddListener(GameEvents::CounterTick, {this, [this] { ++counterTicks; }});
        AddListener(GameEvents::RewardedButtonShowed,
                    {this, [this](const std::string& trigger) { _journal.Add("RewardedButtonShowed " + trigger); }});
    }
    int counterTicks = 0;

private:
    void Note(const Zelmo::ZelmoEvent<>& event, std::string name) {
        AddListener(event, {this, [this, name] { _journal.Add(name); }});
    }
    Zelmo::testing::Journal& _journal;
};

struct PopupsFixture : Zelmo::testing::ContextFixture {
    void SetUp() override {
        ContextFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("qv-popups-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // The shipped sprites, and a texts table of the test's own.
        savedRoot = qv::AssetsRoot();
        std::filesystem::create_directories(folder / "assets" / "settings");
        std::filesystem::create_symlink(savedRoot / "sprites", folder / "assets" / "sprites");
        qv::SetAssetsRoot(folder / "assets");
        std::ofstream(LocalizationService::TablePath())
            << R"({"Lines": ["id;EN;JP;KO", "LevelFormat;Level {0};JP;KO", "ClaimFormat;Claim x{0};JP;KO"]})";
        store = std::make_unique<qv::PreferencesStore>(folder / "save");
        storage = std::make_unique<StorageUtil>(*store);
        model = std::make_unique<GameModel>(*storage);
        texts = std::make_unique<LocalizationService>(textViews, buttonViews, legacyViews, environment);
        sprites = std::make_unique<qv::ui::SpriteLibrary>();
        scene = &world.CreateScene("Main");
    }
    void TearDown() override {
        // The controllers go first: they hold the model, the texts and the fake by reference.
        if (contextObject) contextObject->Destroy();
        world.Tick();
        texts.reset();
        model.reset();
        storage.reset();
        store.reset();
        qv::SetAssetsRoot(savedRoot);
        std::filesystem::remove_all(folder);
        ContextFixture::TearDown();
    }

    /// A context on the main scene's object "Context" with the shared bindings, `views` placing the popup views
    /// under it and `bind` adding the popup controllers and their registrations; initialised and ticked once.
    Zelmo::testing::TestContext& Start(const std::function<void(qv::GameObject& root)>& views,
                                       const std::function<void(Zelmo::testing::TestContext&)>& bind) {
        auto& object = scene->CreateObject("Context");
        contextObject = &object;
        views(object);
        auto& context = object.AddComponent<Zelmo::testing::TestContext>();
        context.install = [this, bind](Zelmo::testing::TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(popupsData);
            c.BindInstance(*model);
            c.BindInstance<PlayerStateData, GameModel>(*model);
            c.BindInstance<IRewardedVideoService, FakeRewardedVideos>(videos);
            c.BindInstance(*texts);
            c.Bind<Zelmo::IPopupsManager, Zelmo::PopupsController>();
            c.Bind<EventJournal>();
            bind(c);
        };
        world.Tick();
        popups = &context.GetInstance<Zelmo::IPopupsManager>();
        eventJournal = &context.GetInstance<EventJournal>();
        return context;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    /// Taps the middle of an element through the interface, as a finger would, and lets two ticks pass.
    void Tap(qv::Component& element) {
        const qv::Vec2 at = qv::ui::RectCenter(element.Owner().GetComponent<qv::ui::RectTransform>()->ScreenRect());
        input.InjectTouchDown(0, at);
        input.InjectTouchUp(0, at);
        Ticks(2);
    }

    qv::Input input;
    qv::ui::UiSystem ui{world, input};
    std::filesystem::path folder, savedRoot;
    std::unique_ptr<qv::PreferencesStore> store;
    std::unique_ptr<StorageUtil> storage;
    std::unique_ptr<GameModel> model;
    qv::GameEnvironment environment;
    Zelmo::ViewList<LocalizedTextView> textViews;
    Zelmo::ViewList<LocalizedButtonView> buttonViews;
    Zelmo::ViewList<LegacyLocalizedTextView> legacyViews;
    std::unique_ptr<LocalizationService> texts;
    std::unique_ptr<qv::ui::SpriteLibrary> sprites;
    qv::Scene* scene = nullptr;
    qv::GameObject* contextObject = nullptr;
    Zelmo::PopupsControllerData popupsData;
    FakeRewardedVideos videos;
    Zelmo::IPopupsManager* popups = nullptr;
    EventJournal* eventJournal = nullptr;
};

}  // namespace Game::test::popups
