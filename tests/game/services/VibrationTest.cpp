// Haptic patterns on a vibrator that records what it is asked to play.
#include "game/services/vibration/AndroidVibrationManager.h"
#include "game/services/vibration/VibrationFeature.h"
#include "tests/framework/core/ContextFixture.h"
#include "platform/SdlHaptics.h"
#include "tests/game/services/ServicesFakes.h"

namespace Game::test::services {
namespace {

// The manager is declared last because it is constructed from the two fakes; being destroyed
// first, it also does not outlive them.
struct VibrationTest : ServicesFixture {
    FakeHaptics haptics;
    FakeDevice device;
    AndroidVibrationManager vibration{haptics, device};

    // Clearing the list first makes entry 0 belong to this request. The result is the recorded
    // text, or "nothing" when the request reached no haptics call.
    std::string Play(VibrationType type) {
        haptics.calls.clear();
        vibration.PlayVibration(type);
        Ticks(6);  // past the interval, for the next request
        return haptics.calls.empty() ? "nothing" : haptics.calls[0];
    }
};

TEST_F(VibrationTest, EachTypePlaysItsPattern) {
    struct Case {
        VibrationType type;
        const char* played;
    };
    // The four single pulses differ only in strength, doubling from 16 to 128. In the triple
    // patterns the pulses halve, 64, 32, 16 or 255, 128, 64, with 25 ms gaps at amplitude 1
    // between them. The value 42 matches none of the types and must be ignored without a call.
    for (Case c : {Case{VibrationType::Light, "one-shot 25 at 16"}, Case{VibrationType::Normal, "one-shot 25 at 32"},
                   Case{VibrationType::Medium, "one-shot 25 at 64"}, Case{VibrationType::Heavy, "one-shot 25 at 128"},
                   Case{VibrationType::Double, "waveform 50,50 at 64,64"},
                   Case{VibrationType::Triple, "waveform 50,25,50,25,50 at 64,1,32,1,16"},
                   Case{VibrationType::HeavyTriple, "waveform 50,25,50,25,50 at 255,1,128,1,64"},
                   Case{static_cast<VibrationType>(42), "nothing"}})
        EXPECT_EQ(Play(c.type), c.played) << static_cast<int>(c.type);
    EXPECT_EQ(vibration.DefaultAmplitude(), 1);
}

// Two of the three requests count. The third comes only about 33 ms after the dropped second one,
// so it also shows that a dropped request does not restart the interval; if it did, the result
// would be 1.
TEST_F(VibrationTest, RequestsCloserThanTheIntervalAreDroppedInUnscaledTime) {
    vibration.PlayVibration(VibrationType::Light);
    qv::Time::SetScale(0);  // a paused game still counts the interval
    Ticks(2);               // 33 ms
    vibration.PlayVibration(VibrationType::Light);
    Ticks(2);               // 67 ms after the first
    vibration.PlayVibration(VibrationType::Light);
    qv::Time::SetScale(1);
    EXPECT_EQ(haptics.calls.size(), 2u);
}

// Version 25 falls below the check for modern vibration and 34 passes it. The older device has its
// own fakes, so its list holds only the three requests made here.
TEST_F(VibrationTest, AnOlderSystemDropsTheAmplitudesAndKeepsTheTimings) {
    FakeHaptics older;
    FakeDevice android7;
    android7.systemVersion = 25;
    AndroidVibrationManager legacy{older, android7};
    EXPECT_FALSE(legacy.IsModernVibroAvailable());
    EXPECT_TRUE(vibration.IsModernVibroAvailable());
    legacy.PlayVibration(VibrationType::Heavy);
    // Without these ticks the next request would fall within the interval and be dropped.
    Ticks(6);
    legacy.PlayVibration(VibrationType::Triple);
    Ticks(6);
    legacy.PlayVibration(VibrationType::Double);
    // The expected text is built from the platform constant, so it follows a change of its value;
    // {0} repeats it for the pulses and the gaps alike.
    constexpr int plain = qv::platform::Haptics::kDefaultAmplitude;
    EXPECT_EQ(older.calls, (std::vector<std::string>{fmt::format("one-shot 25 at {}", plain),
                                                      fmt::format("waveform 50,25,50,25,50 at {0},{0},{0},{0},{0}", plain),
                                                      fmt::format("waveform 50,50 at {0},{0}", plain)}));
}

TEST_F(VibrationTest, ADeviceWithoutAVibratorWarnsOnceAndPlaysNothing) {
    qv::platform::ServiceLog log({});
    qv::platform::HapticsConfig config;
    config.vibrator = false;
    qv::platform::SdlHaptics none(world, log, config);
    AndroidVibrationManager silent(none, device);
    ASSERT_FALSE(none.HasVibrator());
    // Seven requests, spaced so that the interval drops none of them, must still give a single
    // warning.
    for (int i = 0; i < 7; ++i) {
        silent.PlayVibration(static_cast<VibrationType>(i));
        Ticks(6);
    }
    EXPECT_TRUE(errors.empty());
    // Stops the test unless there is exactly one warning, since the next check reads entry 0.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("[AndroidVibrationManager] this device has no vibrator"), std::string::npos);
    EXPECT_TRUE(log.Lines().empty());

    // This is the fixture's own manager, not the silent one, so the stop reaches the recording
    // fake.
    vibration.StopAllVibrations();
    EXPECT_EQ(haptics.calls.back(), "cancel");
}

// Shows which manager the feature binds by testing its concrete type. It does not derive from
// ServicesFixture, so it resets App itself.
struct VibrationFeatureTest : Zelmo::testing::ContextFixture {
    FakeHaptics haptics;
    FakeDevice device;
    ~VibrationFeatureTest() override { App::ResetForNewProcess(); }
    std::string Bound() {
        // A new context is made on each call, so the feature chooses again under the App state of
        // that moment.
        auto& context = MakeContext([this](Zelmo::testing::TestContext& c) {
            c.BindInstance<qv::platform::Haptics, FakeHaptics>(haptics);
            c.BindInstance<qv::platform::DeviceSystem, FakeDevice>(device);
            c.BindFeature<VibrationFeature>();
        });
        world.Tick();
        auto& manager = context.GetInstance<IVibrationManager>();
        if (dynamic_cast<EmptyVibrationManager*>(&manager)) return "empty";
        if (dynamic_cast<AndroidVibrationManager*>(&manager)) return "device";
        return "other";
    }
};

TEST_F(VibrationFeatureTest, TheEditorIsSilentAndDevicesVibrate) {
    App::ResetForNewProcess();
    EXPECT_EQ(Bound(), "device");
    // Must come before the second Bound, which binds the feature afresh and so sees the editor.
    App::SetEditor(true);
    EXPECT_EQ(Bound(), "empty");
}

}  // namespace
}  // namespace Game::test::services
