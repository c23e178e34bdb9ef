// The debug panel over its real view: what each switch, slider and button changes in the running game, and
// what it sends the game, in order.
#include "engine/preferences/PreferencesStore.h"
#include "engine/render/RenderQuality.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/devtools/CreativeTextController.h"
#include "game/devtools/CreativeTextSettings.h"
#include "game/devtools/CreativeTextView.h"
#include "game/devtools/DebugConsoleView.h"
#include "game/devtools/DebugLayout.h"
#include "game/devtools/DebugPanelController.h"
#include "game/devtools/DebugPanelView.h"
#include "game/devtools/DebugSettings.h"
#include "game/features/characters/CharactersModel.h"
#include "game/foundation/components/Switcher.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/foundation/storage/StorageUtil.h"
#include "tests/framework/core/ContextFixture.h"
#include "tests/game/foundation/EventRecorder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace Game::test::devtools {
namespace {

// Records the vibrations instead of playing them, so tests can compare both their kind and their
// number.
struct CountingVibration : IVibrationManager {
    void PlayVibration(VibrationType type) override { played.push_back(type); }
    std::vector<VibrationType> played;
};

// Runs the debug controllers against the view that BuildDebugViews makes, with real models over a
// preferences store in a temporary folder. Tests act through the view, its signals or context
// events, then check the models, the settings and the journal that the recorder fills.
struct DebugPanelTest : Zelmo::testing::ContextFixture {
    void SetUp() override {
        ContextFixture::SetUp();
        // Render quality is global state that the Quality and Shadows switches change. It is reset
        // here and again in TearDown so that no test starts from another's values.
        qv::RenderQuality::Reset();
        // The process id and the test name keep test processes that run at the same time out of
        // each other's stored preferences.
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("qv-debug-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that broke off may have left; stored values could otherwise change the
        // starting state.
        std::filesystem::remove_all(folder);
        store = std::make_unique<qv::PreferencesStore>(folder);
        storage = std::make_unique<StorageUtil>(*store);
        model = std::make_unique<GameModel>(*storage);
        // One skin per portrait in the content below, so "Character3" has a skin at index 2 to
        // select.
        charactersSettings.Skins.resize(3);
        characters = std::make_unique<CharactersModel>(charactersSettings, *storage);
        settings.SwitcherTemplate.Build = &BuildDebugSwitcher;
        captionSettings.Text = "authored";
        // Left on deliberately: the caption test expects it to be off after start-up, which would
        // prove nothing if it had started off.
        captionSettings.IsEnabled = true;  // as an author may have left the asset

        // These counts decide which buttons exist. Their names count from 1, so the tests can
        // click "Sky2", "Regular3" and "Creative2", the last of each kind.
        DebugPanelContent content;
        content.SkyColors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
        content.RegularLevels = 3;
        content.CreativeLevels = 2;
        content.Characters = {"portrait_kiko", "portrait_bram", "portrait_dax"};
        ui.SetScreenSize({1080, 1920});
        DebugViews views = BuildDebugViews(world.ActiveScene(), nullptr, UiKit::Sprites(), input, content, true, true);
        panel = views.Panel;
        console = views.Console;
        caption = views.Caption;

        context = &MakeContext([this](Zelmo::testing::TestContext& c) {
            c.BindInstance(journal);
            // The counting vibration is bound under its interface, so whoever asks for
            // IVibrationManager gets the recording one.
            c.BindInstance(*model), c.BindInstance(*characters), c.BindInstance<IVibrationManager, CountingVibration>(vibration);
            c.BindInstance(settings), c.BindInstance(captionSettings);
            c.BindInstance(*panel), c.BindInstance(*console), c.BindInstance(*caption);
            c.BindController<foundation::EventRecorder>();
            c.BindController<DebugPanelController>();
            c.BindController<CreativeTextController>();
        });
        world.Tick();  // the context initialises
        // Find searches controllers that exist, so this has to come after the tick.
        auto& recorder = Find<foundation::EventRecorder>();
        recorder.Watch(LevelEvents::Load, "Load");
        recorder.Watch(LevelEvents::Restart, "Restart");
        recorder.Watch(GameEvents::Flash, "Flash");
        recorder.Watch(GameEvents::DebugPanelShown, "DebugPanelShown");
        recorder.Watch(GameEvents::UpdateBallsBalance, "UpdateBallsBalance");
        // Also records the argument: preset 1 is written as "Sky 1".
        recorder.Watch(GameEvents::EnvironmentPresetChanged, "Sky", [](int32_t i) { return std::to_string(i); });
    }
    void TearDown() override {
        context = nullptr;
        ContextFixture::TearDown();
        std::filesystem::remove_all(folder);
        qv::RenderQuality::Reset();
    }

    // Looks through the direct children of the root controller and returns the first of the wanted
    // type. It throws when there is none, so a missing binding ends the test with a message
    // instead of a null access.
    template <class T>
    T& Find() {
        for (auto& child : context->RootController().Children())
            if (auto* found = dynamic_cast<T*>(child.get())) return *found;
        throw std::logic_error("no such controller");
    }
    DebugPanelController& Panel() { return Find<DebugPanelController>(); }
    // Searches by variable, not by position, so these tests do not depend on the order of the
    // rows.
    Switcher& SwitchOf(DebugVariable variable) {
        for (const auto& row : Panel().Switchers())
            if (row.Variable == variable) return *row.Switch;
        throw std::logic_error("no such switch");
    }
    /// Opens the panel as the settings button does and lets its view start.
    void Open() {
        context->RootController().DispatchEvent(GameEvents::SettingsClicked);
        world.Tick();
        // Drops the DebugPanelShown entry, so what a test compares starts with its own action.
        journal.entries.clear();
    }
    // Depth first, with the root itself included. If a name occurs twice, the first in child order
    // wins; null means it was not found.
    static qv::GameObject* Named(qv::GameObject& root, const std::string& name) {
        if (root.Name() == name) return &root;
        for (size_t i = 0; i < root.ChildCount(); ++i)
            if (qv::GameObject* found = Named(root.Child(i), name)) return found;
        return nullptr;
    }
    // Fires the button's clicked signal directly, without pointer input, so it does not show that
    // a finger could reach the button. ASSERT_NE leaves just this function on a missing name, and
    // the test carries on.
    static void Click(qv::GameObject& root, const std::string& name) {
        qv::GameObject* found = Named(root, name);
        ASSERT_NE(found, nullptr) << name;
        found->GetComponent<SimpleButton>()->Clicked().Invoke();
    }
    // Counts 60 ticks to a second and adds a half so that float error cannot lose one: 0.3 gives
    // 18 ticks, 0.5 gives 30.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world.Tick();
    }

    std::filesystem::path folder;
    // The order matters: storage refers to the store, and both models refer to storage, so the
    // models must be destroyed first and the store last.
    std::unique_ptr<qv::PreferencesStore> store;
    std::unique_ptr<StorageUtil> storage;
    std::unique_ptr<GameModel> model;
    CharactersSettings charactersSettings;
    std::unique_ptr<CharactersModel> characters;
    CountingVibration vibration;
    DebugSettings settings;
    CreativeTextSettings captionSettings;
    // Declared before ui, which is constructed with it.
    qv::Input input;
    qv::ui::UiSystem ui{world, input};
    DebugPanelView* panel = nullptr;
    DebugConsoleView* console = nullptr;
    CreativeTextView* caption = nullptr;
    // Not owned; TearDown clears it before the base class tears the context down.
    Zelmo::testing::TestContext* context = nullptr;
};

TEST_F(DebugPanelTest, SixSwitchesAreMadeInOrderWithTheirLabelsAndStartingValues) {
    struct Row {
        const char* label;
        DebugVariable variable;
        bool on;
    };
    // Quality and Shadows start on, the other four off. Presses toggle, so the first press of
    // those two lowers the quality.
    const Row expected[] = {{"Hide Interface:", DebugVariable::HideInterface, false},
                            {"Fablets Mode:", DebugVariable::FabletsMode, false},
                            {"Aggressive Enemies:", DebugVariable::AggressiveEnemies, false},
                            {"Creative Text:", DebugVariable::CreativeText, false},
                            {"High Quality:", DebugVariable::Quality, true},
                            {"Shadows Enabled:", DebugVariable::Shadows, true}};
    const auto& rows = Panel().Switchers();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Variable, expected[i].variable) << i;
        EXPECT_EQ(rows[i].Switch->IsEnabled(), expected[i].on) << i;
        // A switch sits one level below its row. The row holds the label and hangs directly under
        // the layout.
        EXPECT_EQ(rows[i].Switch->Owner().Parent()->GetComponentInChildren<qv::ui::Text>(true)->GetText(), expected[i].label);
        EXPECT_EQ(rows[i].Switch->Owner().Parent()->Parent(), &panel->SwitchersLayout().Owner());
    }
    EXPECT_TRUE(journal.entries.empty());  // made without running a handler
}

TEST_F(DebugPanelTest, EachSwitchChangesTheGameThenRestartsBehindAFlash) {
    Open();
    SwitchOf(DebugVariable::FabletsMode).Press();
    EXPECT_TRUE(model->IsFabletsMode);
    // This is the one switch that also sends Load. The journal is emptied next, so the counts
    // further down cover the other five.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Load", "Restart", "Flash"}));

    journal.entries.clear();
    SwitchOf(DebugVariable::HideInterface).Press();
    // This switch is the inverse of its model flag: on means that the interface is disabled.
    EXPECT_FALSE(model->IsEnabledUI);
    SwitchOf(DebugVariable::AggressiveEnemies).Press();
    EXPECT_TRUE(model->IsAggressiveEnemies);
    SwitchOf(DebugVariable::CreativeText).Press();
    EXPECT_TRUE(captionSettings.IsEnabled);
    SwitchOf(DebugVariable::Quality).Press();
    EXPECT_EQ(qv::RenderQuality::MaximumShaderLevel(), 200);
    SwitchOf(DebugVariable::Shadows).Press();
    EXPECT_EQ(qv::RenderQuality::Shadows(), qv::ShadowQuality::Disable);
    // Five presses since the journal was emptied, with one Restart each and no Load. The
    // vibrations were not emptied, so they number six, Fablets Mode included.
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "Restart"), 5);
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "Load"), 0);
    EXPECT_EQ(vibration.played, std::vector<VibrationType>(6, VibrationType::Medium));

    Seconds(0.3f);  // the knobs have slid: pressing again turns them back
    SwitchOf(DebugVariable::Quality).Press();
    SwitchOf(DebugVariable::Shadows).Press();
    EXPECT_EQ(qv::RenderQuality::MaximumShaderLevel(), 300);
    EXPECT_EQ(qv::RenderQuality::Shadows(), qv::ShadowQuality::HardOnly);
}

TEST_F(DebugPanelTest, ResetTurnsEverySwitchOffQualityAndShadowsIncludedAndResetsTheRows) {
    Open();
    panel->HeroSpeedSlider()->SetValue(2.5f);
    panel->BallsSlider()->SetValue(7);
    journal.entries.clear();
    Click(panel->Owner(), "Reset");
    // Reset means off, not back to the starting values: Quality and Shadows started on and end off
    // here.
    for (const auto& row : Panel().Switchers()) EXPECT_FALSE(row.Switch->IsEnabled());
    EXPECT_TRUE(model->IsEnabledUI);
    EXPECT_EQ(qv::RenderQuality::MaximumShaderLevel(), 200);
    EXPECT_EQ(qv::RenderQuality::Shadows(), qv::ShadowQuality::Disable);
    EXPECT_EQ(panel->InputText(), "Can you defeat the enemy?");
    EXPECT_FLOAT_EQ(model->HeroSpeedMultiplier, 1);
    EXPECT_EQ(model->BallLevel, 0);
    // One Restart per switch, although four of the six were off already.
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "Restart"), 6);
    EXPECT_NE(std::find(journal.entries.begin(), journal.entries.end(), "Sky 0"), journal.entries.end());
}

TEST_F(DebugPanelTest, SlidersSetTheHerosSpeedNeverBelowOneAndTheEggsRoundedHalvesToEven) {
    Open();
    // MoveTo takes a position along the slider, not a value. Its bottom stands for 0.5, which the
    // model receives as 1.
    panel->HeroSpeedSlider()->MoveTo(0);  // 0.5, the slider's bottom
    EXPECT_FLOAT_EQ(model->HeroSpeedMultiplier, 1);
    panel->HeroSpeedSlider()->SetValue(2.25f);
    EXPECT_FLOAT_EQ(model->HeroSpeedMultiplier, 2.25f);
    // 2.5 is the telling value: halves to even gives 2, where rounding halves up would give 3.
    // With 3.5 both ways give 4.
    for (auto [value, eggs] : {std::pair{2.5f, 2}, {3.5f, 4}, {6.0f, 6}}) {
        // Sent through the view's signal instead of the slider, so the handler gets the fraction
        // exactly as written.
        panel->BallsChanged().Invoke(value);
        EXPECT_EQ(model->BallLevel, eggs) << value;
        EXPECT_EQ(model->EggsCounter, eggs) << value;
    }
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "UpdateBallsBalance"), 3);
    // Moving a slider does not buzz, unlike pressing a switch.
    EXPECT_TRUE(vibration.played.empty());
}

TEST_F(DebugPanelTest, LevelButtonsJumpToThatLevelOfTheirKind) {
    Open();
    Click(panel->Owner(), "Creative2");
    // Button names count from 1 and level numbers from 0, so "Creative2" is level 1 and "Regular3"
    // is level 2.
    EXPECT_EQ(model->LevelNumber(), 1);
    EXPECT_EQ(model->LevelType, LevelType::Creative);
    EXPECT_TRUE(model->IsLevelJump);
    Click(panel->Owner(), "Regular3");
    EXPECT_EQ(model->LevelNumber(), 2);
    EXPECT_EQ(model->LevelType, LevelType::Regular);
    // A jump sends Load and Flash but no Restart, which is what the switches send.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Load", "Flash", "Load", "Flash"}));
}

TEST_F(DebugPanelTest, EveryRowOfLevelJumpsEndsInsideThePanel) {
    // Values on both sides of the limit of four: 3 buttons fit in a plain row, while 7 and 12 need
    // the scrolling strip.
    for (int levels : {3, 7, 12}) {
        SCOPED_TRACE(levels);
        DebugPanelContent content;
        content.RegularLevels = levels;
        content.Characters = {"portrait_kiko"};
        DebugViews views = BuildDebugViews(world.ActiveScene(), nullptr, UiKit::Sprites(), input, content, true, true);
        qv::GameObject& root = views.Panel->Owner();
        const qv::UiRect panelRect = Named(root, "Panel")->GetComponent<qv::ui::RectTransform>()->CanvasRect();
        // A row too long for the panel scrolls sideways inside it, its buttons at full size.
        qv::GameObject* strip = Named(root, "RegularStrip");
        EXPECT_EQ(strip != nullptr, levels > 4);
        auto inside = [&](const qv::UiRect& r, const char* what) {
            EXPECT_GE(r.x, panelRect.x) << what;
            // The right edge must stay 20 units inside the panel: for a panel from 100 to 900, a
            // button may end at 880 at most. The left edge may touch.
            EXPECT_LE(r.x + r.width, panelRect.x + panelRect.width - 20) << what << ": clear of the panel's rim";
        };
        if (strip) {
            inside(strip->GetComponent<qv::ui::RectTransform>()->CanvasRect(), "the strip");
            EXPECT_NE(strip->GetComponent<qv::ui::ScrollRect>(), nullptr);
        }
        // Far to the left of the canvas, so the first button passes the overlap check.
        float previousRight = -1e9f;
        for (int i = 1; i <= levels; ++i) {
            const qv::UiRect button = Named(root, "Regular" + std::to_string(i))->GetComponent<qv::ui::RectTransform>()->CanvasRect();
            // Inside a strip the buttons may run past the panel, since they scroll; there the
            // strip itself is what has to fit.
            if (!strip) inside(button, "a button");
            EXPECT_GE(button.width, 104) << i << ": big enough for a finger";
            // The comparison is strict, so buttons that merely touch fail as well.
            EXPECT_GT(button.x, previousRight) << i << ": buttons do not overlap";
            previousRight = button.x + button.width;
        }
    }
}

TEST_F(DebugPanelTest, TheSettingsButtonOpensThePanelAndItsButtonsDoWhatTheySay) {
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    context->RootController().DispatchEvent(GameEvents::SettingsClicked);
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    EXPECT_EQ(journal.entries, std::vector<std::string>{"DebugPanelShown"});
    world.Tick();
    journal.entries.clear();

    Click(panel->Owner(), "Sky2");
    EXPECT_EQ(journal.entries, std::vector<std::string>{"Sky 1"});
    EXPECT_EQ(Panel().SkyPreset(), 1);
    Click(panel->Owner(), "Character3");
    EXPECT_EQ(characters->ActiveSkinIndex(), 2);
    // Typing changes the settings and the caption on screen at once, with no level load in
    // between.
    panel->TextChanged().Invoke("Beat them all!");
    EXPECT_EQ(captionSettings.Text, "Beat them all!");
    EXPECT_EQ(caption->Text(), "Beat them all!");
    Click(panel->Owner(), "Console");
    EXPECT_TRUE(console->IsShown());
    Click(panel->Owner(), "Close");
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    // The sky, the console and the close buzz; the character and the caption do not.
    EXPECT_EQ(vibration.played.size(), 3u);
}

TEST_F(DebugPanelTest, TheCaptionStartsOffShowsOnEachLoadWhileOnAndFadesOutOnAFail) {
    // SetUp left this on, so start-up has turned it off.
    EXPECT_FALSE(captionSettings.IsEnabled);
    context->RootController().DispatchEvent(LevelEvents::Loaded);
    EXPECT_FALSE(caption->Owner().ActiveSelf());

    captionSettings.IsEnabled = true;
    captionSettings.Text = "Beat the boss!";
    // Restart shows the caption just as Loaded does, with the text that the settings hold by then.
    context->RootController().DispatchEvent(LevelEvents::Restart);
    EXPECT_TRUE(caption->Owner().ActiveSelf());
    EXPECT_EQ(caption->Text(), "Beat the boss!");
    context->RootController().DispatchEvent(LevelEvents::Failed, FailType::Saw);
    EXPECT_TRUE(caption->Owner().ActiveSelf());  // fading
    // 30 ticks, enough for the fade to end and switch the object off.
    Seconds(0.5f);
    EXPECT_FALSE(caption->Owner().ActiveSelf());
    context->RootController().DispatchEvent(LevelEvents::Loaded);
    // The fade leaves nothing behind that would keep the caption hidden: the next load shows it
    // again while the setting is on.
    EXPECT_TRUE(caption->Owner().ActiveSelf());
}

}  // namespace
}  // namespace Game::test::devtools
