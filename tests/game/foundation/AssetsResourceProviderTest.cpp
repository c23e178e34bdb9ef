/*
 * Runs the real resource provider against the baked assets on disk, both directly and through
 * asset references. Sprites are decoded on a worker thread, while answers are handed over on world
 * ticks, so the tests tick until a condition holds rather than count on a fixed tick for a sprite.
 * They check the order of answers, the sharing of one decode, reading ahead, and what becomes of
 * requests when a provider is destroyed. The last test covers the global routine helpers that
 * start these loads.
 */
#include "game/foundation/assets/AssetsResourceProvider.h"

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/utilities/RoutineExtensions.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace Game::test::foundation {
namespace {

using ::testing::HasSubstr;

// Works for each reference type that is built from a guid and has an m_AssetPath, so sprites,
// models and clips are set up alike.
template <class R>
R Reference(std::string path) {
    R reference("guid");
    reference.m_AssetPath = std::move(path);
    return reference;
}

struct AssetsResourceProviderTest : ::testing::Test {
    void SetUp() override {
        ResourceProvider::Install(&resources);
        sink = qv::Log::AddSink([this](qv::LogLevel level, std::string_view line) {
            // Keeps warnings as well as errors, so an empty list means the loads had nothing at
            // all to complain about.
            if (level != qv::LogLevel::Info) problems.emplace_back(line);
        });
        // The global routines run on this world. Without this call, Start throws, as the last test
        // shows after a reset.
        RoutineExtensions::Initialize(world);
    }
    void TearDown() override {
        qv::Log::RemoveSink(sink);
        ResourceProvider::ResetForNewProcess();
        RoutineExtensions::ResetForNewProcess();
    }

    // Sprites are decoded on a worker: ticks until `done` holds, or a few seconds have gone by.
    template <class Done>
    bool TickUntil(Done done) {
        // The limit is in real time because the worker runs in real time: ticks alone could race
        // through before a decode ends. The condition is tested before the first tick, so one that
        // already holds costs none, and a load that never ends gives false instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.Tick();
        }
        return true;
    }

    qv::World world{1};
    // The cache comes before the provider that is built on it, so it is also destroyed after it.
    qv::ModelCache models;
    AssetsResourceProvider resources{models, QV_ASSETS_DIR};
    std::vector<std::string> problems;
    int sink = 0;
};

TEST_F(AssetsResourceProviderTest, ReferencesLoadBakedSpritesModelsAndClipsOnALaterTick) {
    auto sprite = Reference<SpriteReference>("Assets/Resources/sprites/icon_gem.png");
    auto body = Reference<SceneObjectReference>("Assets/Resources/models/creatures/Cat_Small.glb");
    // A clip's path has the model's name as a folder and the clip's name as the file:
    // Cat_Small/Idle.anim gives the clip named Idle.
    auto clip = Reference<AnimationReference>("Assets/Resources/models/creatures/Cat_Small/Idle.anim");
    std::vector<ILoadableAsset*> all{&sprite, &body, &clip};
    for (ILoadableAsset* asset : all) RoutineExtensions::Start(asset->LoadAsync());
    for (ILoadableAsset* asset : all) EXPECT_FALSE(asset->IsLoaded());  // never within the asking call
    // Two ticks are enough for the model and the clip, while the sprite may need more and is
    // waited for separately.
    world.Tick();
    world.Tick();
    EXPECT_TRUE(body.IsLoaded());
    EXPECT_TRUE(clip.IsLoaded());
    ASSERT_TRUE(TickUntil([&] { return sprite.IsLoaded(); }));
    EXPECT_THAT(problems, ::testing::IsEmpty());

    EXPECT_GT(sprite.GetInstance()->Width(), 0);
    // A picture only renderers read is freed from memory once uploaded: the renderer reads it again from here.
    EXPECT_TRUE(std::filesystem::exists(sprite.GetInstance()->reloadFrom)) << sprite.GetInstance()->reloadFrom;
    qv::GameObject& cat = body.GetInstance()->Build(world.ActiveScene(), nullptr);
    EXPECT_GT(cat.ChildCount(), 0u);
    EXPECT_EQ(clip.GetInstance()->name, "Idle");
}

TEST_F(AssetsResourceProviderTest, WhatIsNotThereAnswersEmptyNamingTheFile) {
    auto sprite = Reference<SpriteReference>("Assets/Resources/sprites/no_such_icon.png");
    auto clip = Reference<AnimationReference>("Assets/Resources/models/creatures/Cat_Small/Juggling.anim");
    RoutineExtensions::Start(sprite.LoadAsync());
    RoutineExtensions::Start(clip.LoadAsync());
    world.Tick();
    world.Tick();
    // A failed load never makes IsLoaded true, so the wait is for the reference's own error line
    // instead.
    ASSERT_TRUE(TickUntil([&] {
        return std::any_of(problems.begin(), problems.end(),
                           [](const std::string& line) { return line.find("Failed to load asset reference: no_such_icon") != std::string::npos; });
    }));
    EXPECT_FALSE(sprite.IsLoaded());
    EXPECT_FALSE(clip.IsLoaded());
    // The provider says what was not found and the reference says which load failed, so one
    // missing sprite leaves two different messages.
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("no_such_icon.png: no such sprite")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("no clip named Juggling")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("Failed to load asset reference: no_such_icon")));
}

TEST_F(AssetsResourceProviderTest, SpritesDecodedAwayAnswerInTheOrderAskedAndShareOneDecode) {
    // Requests 0 and 2 ask for the same sprite and request 3 for one that does not exist.
    const std::vector<std::string> paths{"sprites/icon_gem", "sprites/icon_star_empty", "sprites/icon_gem", "sprites/no_such_icon"};
    std::vector<std::shared_ptr<ResourceRequest>> requests;
    // The provider is asked directly, because a reference would hide the separate request objects
    // compared below.
    for (const std::string& path : paths) requests.push_back(resources.LoadAsync(path, typeid(qv::Image)));
    // The tick on which each answered.
    std::vector<int> answeredAt(requests.size(), -1);
    int tick = 0;
    // The condition also does the recording: -1 stands for unanswered, and each request keeps the
    // first tick on which it was seen done. The first pass runs before any tick, as tick 0, so an
    // answer given within the asking call would show up as 0.
    ASSERT_TRUE(TickUntil([&] {
        for (size_t i = 0; i < requests.size(); ++i)
            if (requests[i]->IsDone && answeredAt[i] < 0) answeredAt[i] = tick;
        ++tick;
        return std::find(answeredAt.begin(), answeredAt.end(), -1) == answeredAt.end();
    }));
    // None answers before one asked earlier, and the two asking for one sprite get the one picture together.
    EXPECT_GT(answeredAt[0], 0);  // never within the asking call
    EXPECT_LE(answeredAt[0], answeredAt[1]);
    // The missing sprite keeps its place in the queue too: it may not answer before the one asked
    // earlier, although there is nothing to decode.
    EXPECT_LE(answeredAt[1], answeredAt[3]);
    EXPECT_EQ(answeredAt[0], answeredAt[2]);
    ASSERT_TRUE(requests[0]->Asset && requests[1]->Asset);
    EXPECT_EQ(requests[0]->Asset, requests[2]->Asset);
    EXPECT_NE(requests[0]->Asset, requests[1]->Asset);
    EXPECT_FALSE(requests[3]->Asset);
    // A kept sprite is not decoded again.
    EXPECT_EQ(resources.LoadNow("sprites/icon_gem", typeid(qv::Image)), requests[0]->Asset);

    // Requests left in flight when the provider goes still answer, empty.
    std::shared_ptr<ResourceRequest> orphan;
    {
        // The provider is destroyed right after the request is made, while the test still holds
        // the request. A routine waiting on it would hang if it were never marked done.
        AssetsResourceProvider gone(models, QV_ASSETS_DIR);
        orphan = gone.LoadAsync("sprites/icon_star", typeid(qv::Image));
    }
    ASSERT_TRUE(TickUntil([&] { return orphan->IsDone; }));
    EXPECT_FALSE(orphan->Asset);
}

TEST_F(AssetsResourceProviderTest, PrefetchedSpritesAnswerOnlyWhenAskedAndThoseDroppedBeyondTheBoundStillLoad) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QV_ASSETS_DIR) / "sprites/portraits/creatures"))
        if (paths.size() < 12) paths.push_back("sprites/portraits/creatures/" + entry.path().stem().string());
    // A directory is listed in no set order, so sorting makes the order of the prefetches, and
    // with it the first and last path, follow the names.
    std::sort(paths.begin(), paths.end());
    // Stops the test early if the folder holds fewer than twelve portraits, since the bound on
    // sprites kept waiting might then not be reached.
    ASSERT_EQ(paths.size(), 12u);
    // More read ahead than are kept waiting: the first ones are dropped.
    for (const std::string& path : paths) resources.Prefetch(path, typeid(qv::Image));
    resources.Prefetch("sprites/no_such_icon", typeid(qv::Image));
    // These ticks give the missing sprite's failure a chance to be reported too soon.
    for (int i = 0; i < 5; ++i) world.Tick();
    EXPECT_TRUE(problems.empty()) << "a sprite read ahead that is not there is told only when it is asked for";

    std::vector<std::shared_ptr<ResourceRequest>> requests;
    // The first path stands for those dropped and the last for those still kept, so both ways to
    // an answer are covered.
    for (const std::string& path : {paths.front(), paths.back()}) requests.push_back(resources.LoadAsync(path, typeid(qv::Image)));
    EXPECT_FALSE(requests[0]->IsDone || requests[1]->IsDone) << "a load read ahead still answers on a later tick";
    world.Tick();
    for (const auto& request : requests) {
        EXPECT_TRUE(request->IsDone) << "answered on the next tick, read ahead or dropped";
        EXPECT_TRUE(request->Asset);
    }
    // The message is only built when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();

    // A provider that goes with sprites still being read ahead stops without waiting for them to be asked.
    {
        // There is nothing to compare here: the check is that leaving this scope neither hangs nor
        // crashes while the reads are under way.
        AssetsResourceProvider gone(models, QV_ASSETS_DIR);
        for (const std::string& path : paths) gone.Prefetch(path, typeid(qv::Image));
    }
}

TEST_F(AssetsResourceProviderTest, GlobalRoutinesRunInOrderAndReportTheirEnd) {
    std::vector<int> steps;
    auto step = [&steps](int n) { steps.push_back(n); };
    struct Waits {
        // A static function with a pointer parameter, which is copied into the coroutine's frame.
        // A lambda's captures would not be copied there and could be gone after the first wait.
        static qv::Routine Two(std::vector<int>* steps) {
            steps->push_back(1);
            co_await qv::NextTick();
            steps->push_back(2);
        }
    };
    // Waiting on the joined routine also starts it: it runs up to its first wait within this call,
    // so 1 is there before any tick.
    qv::Future<> done = RoutineExtensions::Wait(RoutineExtensions::Append(Waits::Two(&steps), [&] { step(3); }));
    EXPECT_EQ(steps, std::vector<int>{1});
    EXPECT_FALSE(done.IsDone());
    // A single tick ends the routine, runs the appended step and completes the future.
    world.Tick();
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(done.IsDone());

    RoutineExtensions::ResetForNewProcess();
    EXPECT_THROW(RoutineExtensions::Start(Waits::Two(&steps)), std::logic_error);
}

}  // namespace
}  // namespace Game::test::foundation
