/*
 * Implements the platform service interfaces in memory, so code under test can run against them
 * and a test can read back what it asked for. Requests are written down as text, kept as values or
 * counted, in the order they arrive, while plain public fields set what the readiness and
 * capability queries answer. Callbacks are either stored until the test fires them or, for the
 * store review, run inside the request itself. ServicesFixture adds the surroundings: it builds
 * storage and model on top of a preferences store, captures warnings and errors from the log, and
 * takes it down again in reverse.
 */
#pragma once
// Outside services that a test drives by hand, a popups manager that records its requests, and a player
// model on a preferences store of its own.
#include "engine/core/Log.h"
#include "engine/preferences/PreferencesStore.h"
#include "engine/scene/World.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/core/App.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/storage/StorageUtil.h"
#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/AudioAds.h"
#include "platform/DeviceSystem.h"
#include "platform/Haptics.h"
#include "platform/InWorldAds.h"
#include "platform/Network.h"
#include "platform/PushMessaging.h"
#include "platform/Store.h"
#include "platform/StoreReview.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::test::services {

// Showing an ad does not look at the readiness flags, so a request made while nothing is ready is
// still recorded and a test can catch it.
struct FakeAdvertising : qv::platform::Advertising {
    bool initialized = true, rewardedReady = true, interstitialReady = true;
    std::vector<std::string> calls;
    std::vector<std::function<void(bool)>> videos;  // answers still due, oldest first
    bool IsInitialized() const override { return initialized; }
    // Clearing initialized alone makes both ad kinds unready, whatever their own flags say.
    bool IsRewardedReady() const override { return initialized && rewardedReady; }
    bool IsInterstitialReady() const override { return initialized && interstitialReady; }
    void ShowRewarded(std::string placement, std::function<void(bool)> done) override {
        calls.push_back("rewarded " + placement);
        // Finish leaves the callback in the list, so indexes stay put: the second video is still
        // index 1 after index 0 was answered. Asking for a video that was not requested throws
        // from at().
        videos.push_back(std::move(done));
    }
    void ShowInterstitial(std::string placement) override { calls.push_back("interstitial " + placement); }
    void ShowBanner(std::string placement) override {
        calls.push_back("banner " + placement);
        banner = true;
    }
    void HideBanner() override {
        calls.push_back("hide banner");
        banner = false;
    }
    bool IsBannerShown() const override { return banner; }
    /// Answers the video at `index` (0: the oldest).
    void Finish(size_t index, bool earned) { videos.at(index)(earned); }
    bool banner = false;
};

// Requests are only noted and no popup is opened, so IsEmpty turns false with the first request
// and stays so until Clear.
struct FakePopups : Zelmo::IPopupsManager {
    struct Request {
        std::string type;
        std::any data;
        bool additive = false;
    };
    std::vector<Request> requests;
    void Clear() override { requests.clear(); }
    void ShowPopup(const std::string& type, std::any data) override { requests.push_back({type, std::move(data), false}); }
    void ShowPopupAdditive(const std::string& type, std::any data) override {
        requests.push_back({type, std::move(data), true});
    }
    bool IsEmpty() const override { return requests.empty(); }
};

// Calls are recorded even with vibrator set to false; leaving them out is up to the code that asks
// HasVibrator.
struct FakeHaptics : qv::platform::Haptics {
    bool vibrator = true;
    std::vector<std::string> calls;
    bool HasVibrator() const override { return vibrator; }
    void OneShot(int64_t ms, int amplitude) override { calls.push_back(fmt::format("one-shot {} at {}", ms, amplitude)); }
    // Timings and amplitudes are joined separately and their lengths are not compared: {50,25,50}
    // with {64,1,32} reads "waveform 50,25,50 at 64,1,32".
    void Waveform(std::vector<int64_t> timings, std::vector<int> amplitudes) override {
        calls.push_back(fmt::format("waveform {} at {}", fmt::join(timings, ","), fmt::join(amplitudes, ",")));
    }
    void Cancel() override { calls.push_back("cancel"); }
};

struct FakeDevice : qv::platform::DeviceSystem {
    // Lower this to act as an older system; the system itself is fixed to Android.
    int systemVersion = 34;
    qv::platform::OperatingSystem System() const override { return qv::platform::OperatingSystem::Android; }
    int SystemVersion() const override { return systemVersion; }
};

struct FakeNetwork : qv::platform::Network {
    bool reachable = true;
    bool IsReachable() const override { return reachable; }
};

// The three kinds of event share one list, so a test can also check their order relative to each
// other.
struct FakeAnalytics : qv::platform::Analytics {
    std::vector<std::string> events;
    void Design(std::string id, float value) override { events.push_back(fmt::format("design {} {}", id, value)); }
    void Progression(qv::platform::ProgressionStatus status, std::string level, std::string sub, int score) override {
        // Indexed by the numeric value of the status, so the names must follow the order of the
        // enum, starting at 0, and a new status needs a name here.
        static constexpr const char* names[] = {"Start", "Complete", "Fail"};
        // The quotes keep an empty sub visible: Start, "3", "" and 0 give "progression Start 3 ''
        // 0".
        events.push_back(fmt::format("progression {} {} '{}' {}", names[static_cast<int>(status)], level, sub, score));
    }
    void Resource(qv::platform::ResourceFlow flow, std::string currency, float amount, std::string type,
                  std::string id) override {
        // Any flow other than Source is written as Sink.
        events.push_back(fmt::format("resource {} {} {} {} {}", flow == qv::platform::ResourceFlow::Source ? "Source" : "Sink",
                                     currency, amount, type, id));
    }
};

struct FakeAttribution : qv::platform::Attribution {
    std::vector<std::string> events;
    // Event tokens are stored bare, and the "device " prefix below tells a device token apart from
    // them in the same list.
    void TrackEvent(std::string token) override { events.push_back(token); }
    void SetDeviceToken(std::string token) override { events.push_back("device " + token); }
};

struct FakeAudioAds : qv::platform::AudioAds {
    std::vector<std::string> calls;
    void PlaySkippable(bool image, float countdown) override {
        calls.push_back(fmt::format("play image={} countdown={}", image, countdown));
    }
    void Stop() override { calls.push_back("stop"); }
    // Stays false even after PlaySkippable, so code that polls it sees no ad in progress.
    bool IsPlaying() const override { return false; }
};

struct FakePush : qv::platform::PushMessaging {
    // A count rather than a flag, so a repeated start shows.
    int starts = 0;
    void Start() override { ++starts; }
};

/// An in-world network whose content the test delivers.
struct FakeInWorldAds : qv::platform::InWorldAds {
    // One entry per board in order of creation; an entry may hold an empty function.
    std::vector<std::function<void()>> deliveries;
    std::vector<std::string> calls;
    qv::Camera* camera = nullptr;
    bool menuMode = false;
    // The two size arguments are ignored, and the board is a bare child named "Face" under the
    // given parent.
    qv::GameObject& CreateBoard(qv::GameObject& parent, float, float, std::function<void()> delivered) override {
        deliveries.push_back(std::move(delivered));
        return parent.CreateChild("Face");
    }
    void SetCamera(qv::Camera* c) override {
        camera = c;
        calls.push_back("camera");
    }
    void SetMenuMode(bool on) override {
        menuMode = on;
        calls.push_back(on ? "menu on" : "menu off");
    }
    bool IsMenuMode() const override { return menuMode; }
    void AllowConsentDialog(bool allow) override { calls.push_back(allow ? "consent dialog" : "no consent dialog"); }
    /// The latest face's content arrives, as the network tells of it.
    void DeliverLast() {
        // Needs at least one board, since back() on an empty vector is undefined. The board's own
        // callback runs before the general signal, which is emitted even when the board came
        // without a callback. The entry is kept, so a second call delivers the same board again.
        if (deliveries.back()) deliveries.back()();
        onDelivered.Emit();
    }
};

struct FakeInWorldNetworks {
    FakeInWorldAds adverty, anzu, gadsme;
    // Declared after the three fakes because members are constructed in order and this one is
    // built from them.
    qv::platform::InWorldAdNetworks networks{adverty, anzu, gadsme};
};

/// A store that answers review requests at once with `error`.
struct FakeReview : qv::platform::StoreReview {
    int requests = 0, launches = 0;
    qv::platform::ReviewError error = qv::platform::ReviewError::NoError;
    void RequestReviewFlow(std::function<void(qv::platform::ReviewError, qv::platform::ReviewInfo)> done) override {
        // Counted before the answer, because done runs inside this call and may already look at
        // the count.
        ++requests;
        // The id is 1 on success and 0 on an error, which lets LaunchReviewFlow recognise a review
        // info that came from a successful request.
        done(error, {error == qv::platform::ReviewError::NoError ? 1u : 0u});
    }
    void LaunchReviewFlow(qv::platform::ReviewInfo info, std::function<void()> done) override {
        // Adds one only for id 1. Launching with the info of a failed request leaves the count
        // alone, yet done still runs.
        launches += info.id == 1;
        done();
    }
};

// Initialize and Buy only record; neither makes the store ready nor reports a purchase, so the
// test raises those outcomes itself.
struct FakeStore : qv::platform::Store {
    std::vector<std::vector<qv::platform::StoreProduct>> initializations;
    std::vector<std::string> bought, confirmed;
    // Holds the latest restore callback only; a second Restore replaces the first.
    std::function<void(bool)> restore;
    bool initialized = false;
    void Initialize(std::vector<qv::platform::StoreProduct> products) override { initializations.push_back(std::move(products)); }
    bool IsInitialized() const override { return initialized; }
    std::optional<qv::platform::StorePrice> Price(const std::string&) const override {
        return qv::platform::StorePrice{2.99, "USD"};
    }
    void Buy(std::string id) override { bought.push_back(std::move(id)); }
    void Restore(std::function<void(bool)> done) override { restore = std::move(done); }
    void ConfirmPendingPurchase(const std::string& id) override { confirmed.push_back(id); }
    // The flag is set before the signal, so a listener that asks IsInitialized while handling it
    // gets true. It does not depend on Initialize having been called.
    void Start() {
        initialized = true;
        onInitialized.Emit();
    }
};

/// A world, a preferences store in a fresh folder, a player model over it, and the log lines written.
struct ServicesFixture : ::testing::Test {
    ServicesFixture() {
        // Process id and counter together keep folders apart, both between test processes running
        // side by side and between fixtures in one process: qv-services-4711-0, then
        // qv-services-4711-1.
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() / fmt::format("qv-services-{}-{}", ::getpid(), counter++);
        // Process ids are reused, so a folder left by a run that did not clean up could otherwise
        // bring old preferences into this test.
        std::filesystem::remove_all(folder);
        // The order matters: storage is built on the store, and the model on storage.
        store = std::make_unique<qv::PreferencesStore>(folder);
        storage = std::make_unique<StorageUtil>(*store);
        model = std::make_unique<GameModel>(*storage);
        // The sink captures this, so it must be removed before the fixture goes. Lines of other
        // levels are dropped, and kept ones are copied into strings because the view need not
        // outlive the call.
        sink = qv::Log::AddSink([this](qv::LogLevel level, std::string_view line) {
            if (level == qv::LogLevel::Error) errors.emplace_back(line);
            else if (level == qv::LogLevel::Warning) warnings.emplace_back(line);
        });
        App::ResetForNewProcess();
    }
    ~ServicesFixture() override {
        // The sink goes first so that nothing logged during teardown reaches the lists. Model,
        // storage and store follow in reverse order of construction, and the folder is deleted
        // once nothing built on it is left.
        qv::Log::RemoveSink(sink);
        App::ResetForNewProcess();
        model.reset();
        storage.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }

    qv::World world{1};
    std::filesystem::path folder;
    std::unique_ptr<qv::PreferencesStore> store;
    std::unique_ptr<StorageUtil> storage;
    std::unique_ptr<GameModel> model;
    std::vector<std::string> errors, warnings;
    int sink = 0;
};

}  // namespace Game::test::services
