// The developer tools' widgets and counters: the slider's rounding and notices, the console's bounded text
// and its log from other threads, the frame counter's figure.
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/devtools/DebugConsoleController.h"
#include "game/devtools/DebugConsoleView.h"
#include "game/devtools/DebugSlider.h"
#include "game/devtools/FpsCounterController.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace Game::test::devtools {
namespace {

// Each test gets a fresh world with a single root object. valueText and knobRect stay null until
// MakeSlider runs, so a test has to build its slider before it reads the caption or the knob.
struct Widgets : ::testing::Test {
    qv::World world{1};
    qv::GameObject& root = world.CreateObject("Root");

    DebugSlider& MakeSlider(float min, float max) {
        auto& track = root.CreateChild("Track");
        auto& rect = track.AddComponent<qv::ui::RectTransform>();
        rect.SetSizeDelta({400, 40});
        auto& knob = track.CreateChild("Knob").AddComponent<qv::ui::RectTransform>();
        auto& text = track.CreateChild("Value").AddComponent<qv::ui::Text>();
        auto& slider = track.AddComponent<DebugSlider>();
        // The second part is left null, so these tests run a slider that lacks it.
        slider.SetParts({&rect, nullptr, &knob, &text});
        slider.SetRange(min, max);
        valueText = &text;
        knobRect = &knob;
        return slider;
    }
    qv::ui::Text* valueText = nullptr;
    qv::ui::RectTransform* knobRect = nullptr;
};

TEST_F(Widgets, SliderValuesRoundToTheirStepWithHalvesToEven) {
    DebugSlider& slider = MakeSlider(0, 10);
    slider.SetRound(0.5f);
    struct Case {
        float in, out;
    };
    // Rounding works on the count of steps: 1.25 / 0.5 = 2.5 goes to the even 2 and gives 1.0,
    // while 1.75 / 0.5 = 3.5 goes to 4 and gives 2.0. Quarters are exact in binary, so these are
    // true halves. The float comparison takes -0 and 0 as equal, so the sign of the last case
    // isn't checked.
    for (Case c : {Case{1.24f, 1.0f}, {1.25f, 1.0f}, {1.75f, 2.0f}, {0.75f, 1.0f}, {2.25f, 2.0f}, {-0.25f, -0.0f}})
        EXPECT_FLOAT_EQ(slider.Round(c.in), c.out) << c.in;
    // A step of 0 switches rounding off instead of dividing by it.
    slider.SetRound(0);
    EXPECT_FLOAT_EQ(slider.Round(1.2345f), 1.2345f);
}

TEST_F(Widgets, SliderShowsAutoAtItsTopAndDecimalsOtherwise) {
    DebugSlider& slider = MakeSlider(0.5f, 3);
    // With no auto value set, the top of the range is the one that reads "auto"; SetAutoValue
    // below moves the word to another value.
    EXPECT_EQ(slider.TextOf(3), "auto");
    EXPECT_EQ(slider.TextOf(1.25f), "1.25");
    slider.SetAutoValue(1);
    slider.SetFormat("0");
    EXPECT_EQ(slider.TextOf(1), "auto");
    EXPECT_EQ(slider.TextOf(2), "2");
}

// SetValue takes a figure in the range's units and listeners hear such a figure, but Value() gives
// the knob's place from 0 to 1: 3 in a range of 0 to 4 is 0.75.
TEST_F(Widgets, SettingASliderNotifiesOnlyWhenItsKnobMoves) {
    DebugSlider& slider = MakeSlider(0, 4);
    slider.SetRound(1);
    std::vector<float> heard;
    slider.ValueChanged().AddListener(Zelmo::Callback<float>{&root, [&heard](float v) { heard.push_back(v); }});
    slider.SetValue(0);  // already there
    EXPECT_TRUE(heard.empty());
    slider.SetValue(3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0], 3);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    // The offset is counted from the track's middle: (0.75 - 0.5) * 400 = 100.
    EXPECT_FLOAT_EQ(knobRect->AnchoredPosition().x, 100);  // three quarters along a 400-wide track
    slider.SetValue(9);  // past the end: the knob stops there
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // MoveTo takes a place from 0 to 1, not a figure: 0.6 * 4 = 2.4.
    slider.MoveTo(0.6f);  // a finger: 2.4 rounds to 2
    EXPECT_FLOAT_EQ(heard.back(), 2);
    EXPECT_EQ(valueText->GetText(), "2.00");
}

TEST_F(Widgets, TheConsoleKeepsItsNewestLinesAndDropsTheOldest) {
    auto& console = root.CreateChild("Console").AddComponent<DebugConsoleView>();
    for (size_t i = 0; i < DebugConsoleView::MaxLines + 50; ++i) console.AddMessage("line " + std::to_string(i) + "\n");
    EXPECT_LE(console.LineCount(), DebugConsoleView::MaxLines);
    EXPECT_EQ(console.Text().find("line 49\n"), std::string::npos);
    // A reverse search from position 0 can match only at the very start of the text.
    EXPECT_EQ(console.Text().rfind("line 50\n", 0), 0u);  // the oldest kept comes first
    EXPECT_NE(console.Text().find("line 249\n"), std::string::npos);
    // A message without a line end leaves its line open, and the next message carries on from
    // there.
    console.AddMessage("half");
    console.AddMessage(" a line\nnext");
    EXPECT_NE(console.Text().find("half a line\nnext"), std::string::npos);
    console.ClearText();
    EXPECT_EQ(console.Text(), "");
}

TEST_F(Widgets, TheConsoleCollectsEveryThreadsLogAndPopsUpOnAnError) {
    auto& consoleObject = root.CreateChild("Console");
    auto& console = consoleObject.AddComponent<DebugConsoleView>();
    // The console starts hidden, so that the error's opening it can be told from its having been
    // open all along.
    consoleObject.SetActive(false);
    auto controller = std::make_shared<DebugConsoleController>(console);

    qv::Log::Warning("[Level] a warning");
    controller->Drain();
    EXPECT_NE(console.Text().find("[Level] a warning\n"), std::string::npos);
    EXPECT_FALSE(console.IsShown());

    std::vector<std::thread> loggers;
    // Each worker takes its own copy of t, because the loop changes t while the threads run.
    for (int t = 0; t < 4; ++t)
        loggers.emplace_back([t] {
            for (int i = 0; i < 20; ++i) qv::Log::Info("worker {} message {}", t, i);
        });
    // Joining before the drain makes sure that every worker's messages are logged by then.
    for (auto& thread : loggers) thread.join();
    qv::Log::Error("[Loader] missing asset");
    controller->Drain();
    EXPECT_TRUE(console.IsShown());
    for (int t = 0; t < 4; ++t)
        EXPECT_NE(console.Text().find("worker " + std::to_string(t) + " message 19\n"), std::string::npos);
    EXPECT_NE(console.Text().find("[Loader] missing asset\n"), std::string::npos);

    // Once disposed, the controller no longer collects the log, so even a later Drain adds
    // nothing.
    controller->Dispose();
    qv::Log::Error("after the console went");
    controller->Drain();
    EXPECT_EQ(console.Text().find("after the console went"), std::string::npos);
}

// The arguments are frames and the seconds they took: 29 / 0.5 = 58. A span of zero seconds gives
// 0 instead of a division by zero.
TEST(FpsCounter, FramesPerSecondRoundHalvesToEven) {
    EXPECT_EQ(FpsCounterController::FramesPerSecond(30, 0.5), 60);
    EXPECT_EQ(FpsCounterController::FramesPerSecond(29, 0.5), 58);
    EXPECT_EQ(FpsCounterController::FramesPerSecond(5, 2), 2);   // 2.5
    EXPECT_EQ(FpsCounterController::FramesPerSecond(7, 2), 4);   // 3.5
    EXPECT_EQ(FpsCounterController::FramesPerSecond(10, 0), 0);
}

}  // namespace
}  // namespace Game::test::devtools
