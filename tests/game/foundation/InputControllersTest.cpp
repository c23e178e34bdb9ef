/*
 * Injects touches and keys, then checks which events, popups and state changes the input
 * controllers produce. InputTest sets up a context holding the controller under test and an
 * EventRecorder, which writes each watched event to a shared journal as text. Injected input waits
 * until Step, which clears the journal, applies the input, ticks the world once and returns that
 * tick's entries. The bound settings, popups and model are members of the fixture, so a test can
 * change or read them while the controller runs.
 */
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/KeyboardEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/TouchEvents.h"
#include "game/foundation/input/KeyboardController.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/TouchController.h"
#include "tests/game/foundation/EventRecorder.h"

#include "engine/core/Log.h"
#include "engine/preferences/PreferencesStore.h"
#include "engine/time/Clock.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/BadgesSettings.h"
#include "game/foundation/storage/StorageUtil.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include <gmock/gmock.h>

#include <any>

namespace Game::test::foundation {
namespace {

using ::testing::ElementsAre;
using Zelmo::testing::ContextFixture;
using Zelmo::testing::TestContext;

class RecordingPopups : public Zelmo::IPopupsManager {
public:
    // Does nothing, so shown keeps every popup of the test and IsEmpty stays false after the first
    // one.
    void Clear() override {}
    void ShowPopup(const std::string& type, std::any value) override {
        shown.push_back(type);
        data.push_back(std::move(value));
    }
    // The plus sign tells an additive popup from a plain one. Its data is dropped, so after such a
    // call shown and data no longer match index by index.
    void ShowPopupAdditive(const std::string& type, std::any) override { shown.push_back("+" + type); }
    bool IsEmpty() const override { return shown.empty(); }
    std::vector<std::string> shown;
    std::vector<std::any> data;
};

// Whole coordinates print without a decimal point, so {100, 200} becomes "100,200". The z part is
// left out.
std::string Point(const qv::Vec3& p) { return fmt::format("{},{}", p.x, p.y); }
std::string Move(const TouchMoveData& m) { return fmt::format("{},{} d{},{}", m.Position.x, m.Position.y, m.Delta.x, m.Delta.y); }

template <class Input>
struct InputTest : ContextFixture {
    void SetUp() override {
        ContextFixture::SetUp();
        // The process id and test name keep test processes running side by side out of each
        // other's folders. A folder left over under the same name is removed, so every test starts
        // with an empty store.
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("qv-input-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // Built from the bottom up: the storage works on the store and the model on the storage,
        // and all three must exist before the context binds the model.
        store = std::make_unique<qv::PreferencesStore>(folder);
        storage = std::make_unique<StorageUtil>(*store);
        model = std::make_unique<GameModel>(*storage);
        context = &MakeContext([this](TestContext& c) {
            c.BindInstance(input);
            c.BindInstance(*model);
            c.BindInstance(badges);
            c.BindInstance<Zelmo::IPopupsManager, RecordingPopups>(popups);
            c.BindInstance(journal);
            c.BindController<Input>();
            c.BindController<EventRecorder>();
        });
        world.Tick();
        recorder = &Find<EventRecorder>();
        recorder->Watch(TouchEvents::TouchBegan, "Began", Point);
        recorder->Watch(TouchEvents::TouchMoved, "Moved", Move);
        recorder->Watch(TouchEvents::TouchEnded, "Ended", Point);
        recorder->Watch(KeyboardEvents::LeftKeyPressed, "Left");
        recorder->Watch(KeyboardEvents::RightKeyPressed, "Right");
        recorder->Watch(KeyboardEvents::UpKeyPressed, "Up");
        recorder->Watch(LevelEvents::Restart, "Restart");
        recorder->Watch(LevelEvents::Next, "Next");
        recorder->Watch(GameEvents::FastFighting, "FastFighting");
    }
    // Looks through the direct children of the root controller and returns the first that is a T.
    // It throws when there is none, so the caller needs no null check.
    template <class T>
    T& Find() {
        for (auto& child : context->RootController().Children())
            if (auto* found = dynamic_cast<T*>(child.get())) return *found;
        throw std::logic_error("no such controller");
    }
    /// Applies what was injected and runs one tick.
    std::vector<std::string> Step() {
        // Clearing comes first so that the result covers this tick alone. The entries are returned
        // as a copy, which the next Step leaves as it is.
        journal.entries.clear();
        input.Apply();
        world.Tick();
        return journal.entries;
    }

    // The reverse of SetUp: the base fixture goes first, while the model it was given still
    // exists, then model, storage and store, and last the folder they wrote to.
    void TearDown() override {
        ContextFixture::TearDown();
        model.reset();
        storage.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<qv::PreferencesStore> store;
    std::unique_ptr<StorageUtil> storage;
    std::unique_ptr<GameModel> model;
    BadgesSettings badges;
    qv::Input input;
    RecordingPopups popups;
    TestContext* context = nullptr;
    EventRecorder* recorder = nullptr;
};

using TouchControllerTest = InputTest<TouchController>;
using MouseControllerTest = InputTest<MouseController>;
using KeyboardControllerTest = InputTest<KeyboardController>;

// A move's delta runs from the finger's previous position: 130 - 100 = 30 and 190 - 200 = -10.
// Finger 2 goes down in the same step as that move and adds no entry, neither then nor when it
// moves itself.
TEST_F(TouchControllerTest, TheFirstTouchBeginsMovesAndEndsAndASecondFingerIsIgnored) {
    input.InjectTouchDown(1, {100, 200});
    EXPECT_THAT(Step(), ElementsAre("Began 100,200"));
    EXPECT_THAT(Step(), ElementsAre());  // holding still dispatches nothing
    input.InjectTouchDown(2, {500, 500});
    input.InjectTouchMove(1, {130, 190});
    EXPECT_THAT(Step(), ElementsAre("Moved 130,190 d30,-10"));
    input.InjectTouchMove(2, {600, 600});
    EXPECT_THAT(Step(), ElementsAre());
    input.InjectTouchUp(1, {130, 190});
    EXPECT_THAT(Step(), ElementsAre("Ended 130,190"));
}

// Unlike a touch, the mouse reports a move in each frame it is held, with a delta of 0,0 while it
// rests and already in the frame of the press. The frame of the release gives the end alone.
TEST_F(MouseControllerTest, AHeldMouseMovesEveryFrameFromItsPressToItsRelease) {
    input.InjectTouchDown(0, {50, 60});
    EXPECT_THAT(Step(), ElementsAre("Began 50,60", "Moved 50,60 d0,0"));
    EXPECT_THAT(Step(), ElementsAre("Moved 50,60 d0,0"));
    input.InjectTouchMove(0, {70, 60});
    EXPECT_THAT(Step(), ElementsAre("Moved 70,60 d20,0"));
    input.InjectTouchUp(0, {70, 60});
    EXPECT_THAT(Step(), ElementsAre("Ended 70,60"));
    EXPECT_THAT(Step(), ElementsAre());
}

TEST_F(KeyboardControllerTest, SteeringKeysDispatchEveryFrameTheyAreHeldAndLeftWins) {
    input.InjectKeyDown("D");
    EXPECT_THAT(Step(), ElementsAre("Right"));
    EXPECT_THAT(Step(), ElementsAre("Right"));
    input.InjectKeyDown("Left");
    EXPECT_THAT(Step(), ElementsAre("Left"));  // both held: left only
    // D was never released, so steering right resumes in the very next step.
    input.InjectKeyUp("Left");
    EXPECT_THAT(Step(), ElementsAre("Right"));
    input.InjectKeyUp("D");
    EXPECT_THAT(Step(), ElementsAre());
    input.InjectKeyDown("W");
    EXPECT_THAT(Step(), ElementsAre("Up"));
}

TEST_F(KeyboardControllerTest, ShortcutsActUnlessAModifierIsHeld) {
    input.InjectKeyDown("Left Ctrl");
    Step();
    input.InjectKeyDown("R");
    EXPECT_THAT(Step(), ElementsAre());
    // Both keys go up in a step of their own, so that neither the modifier nor R is still held
    // when F is pressed.
    input.InjectKeyUp("R");
    input.InjectKeyUp("Left Ctrl");
    Step();
    input.InjectKeyDown("F");
    EXPECT_THAT(Step(), ElementsAre("Restart", "FastFighting"));
    input.InjectKeyDown("U");
    Step();
    EXPECT_THAT(popups.shown, ElementsAre("MonsterUnlock"));

    input.InjectKeyDown("P");
    Step();
    EXPECT_EQ(qv::Time::Scale(), 0);
    // Pausing toggles on a press, not while P is held. The key therefore goes up for one step
    // before it goes down again, and the second press brings the scale from 0 back to 1.
    input.InjectKeyUp("P");
    Step();
    input.InjectKeyDown("P");
    Step();
    EXPECT_EQ(qv::Time::Scale(), 1);
    input.InjectKeyDown("[");
    Step();
    EXPECT_FLOAT_EQ(qv::Time::Scale(), 0.8f);

    std::vector<std::string> shots;
    // Takes the place of the real capture, so the test collects file names and needs no screen.
    // The number at the end of the name rises with each press.
    Find<KeyboardController>().SetScreenCapture([&](const std::string& name) { shots.push_back(name); });
    input.InjectKeyDown("F5");
    Step();
    input.InjectKeyUp("F5");
    Step();
    input.InjectKeyDown("F5");
    Step();
    EXPECT_THAT(shots, ElementsAre("1080x1920_Quillavex_1.png", "1080x1920_Quillavex_2.png"));
}

TEST_F(KeyboardControllerTest, TheBadgeKeyUnlocksTheNextBadgeAndStaysOnTheLastOne) {
    Step();  // the controller is attached
    {
        // Captures warnings until the end of this block, which covers the press made while the
        // list of badges is still empty.
        qv::LogCapture warnings(qv::LogLevel::Warning);
        input.InjectKeyDown("B");
        Step();
        EXPECT_TRUE(popups.shown.empty()) << "no badge is authored";
        EXPECT_EQ(model->BadgesUnlocked, 0);
        EXPECT_TRUE(warnings.Contains("no badge template"));
    }
    auto badge = [](std::string name) { return Zelmo::Template<BadgeView>{std::move(name), nullptr}; };
    // Filled after the context was built. The controller was given this same object, so it finds
    // the templates at the next press.
    badges.BadgeTemplates = {badge("First"), badge("Second")};
    std::vector<std::string> names;
    for (int press = 0; press < 3; ++press) {
        // B is still down from the block above or from the previous round, so it has to go up
        // before it can count as pressed again.
        input.InjectKeyUp("B");
        Step();
        input.InjectKeyDown("B");
        Step();
        // any_cast needs the exact type that was stored and throws on any other, so this also
        // checks what the popup was given.
        names.push_back(std::any_cast<Zelmo::Template<BadgeView>>(popups.data.back()).Name);
    }
    EXPECT_THAT(popups.shown, ElementsAre("BadgeUnlock", "BadgeUnlock", "BadgeUnlock"));
    EXPECT_THAT(names, ElementsAre("First", "Second", "Second"));
    // The count goes on past the two authored badges: presses 1 and 2 show First and Second, and
    // press 3 shows Second again while the count reaches 3.
    EXPECT_EQ(model->BadgesUnlocked, 3);
    EXPECT_EQ(store->GetString("PlayerState"), std::nullopt) << "the shortcut saves nothing";
}

}  // namespace
}  // namespace Game::test::foundation
