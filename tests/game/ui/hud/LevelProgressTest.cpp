/*
 * Checks the level ribbon and the progress bar through their real controllers, driven by level
 * events. The fixture holds the settings, a fake levels service and the built views; a test calls
 * Begin once to build and bind them, then Load, which sets the level on the model and announces
 * it. Settings may still change between loads, and the next load is expected to follow them. Level
 * indices are zero-based, while the texts on screen count from one.
 */
#include "engine/scene/GameObject.h"
#include "game/foundation/services/ILevelsService.h"
#include "game/ui/hud/LevelNumberController.h"
#include "game/ui/hud/LevelProgressLayout.h"
#include "game/ui/hud/LevelsProgressController.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace Game::test::popups {
namespace {

struct FakeLevels : ILevelsService {
    void Initialize() override {}
    const LevelData& GetLevelData(int) const override { return level; }
    bool IsFirstCycle(int, LevelType) const override { return true; }
    // Levels absent from the map are regular, so SetUp lists just the special ones: 3 boss, 4
    // bonus and 6 gym.
    LevelType GetLevelType(int n) const override {
        auto found = types.find(n);
        return found == types.end() ? LevelType::Regular : found->second;
    }
    int GetLevelIndex(int n, LevelType) const override { return n; }
    int GetRegularLevelsCycle() const override { return 4; }

    LevelData level;
    std::map<int, LevelType> types;
};

struct LevelProgressTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        settings.AvailableFromLevel = 2;
        settings.LevelsInBar = 5;
        settings.PulseSpeed = 4;
        settings.PulseAmplitude = 0.1f;
        levels.types = {{3, LevelType::Boss}, {4, LevelType::Bonus}, {6, LevelType::Gym}};
    }
    void Begin(int viewPoints = 5) {
        Start([this, viewPoints](qv::GameObject& root) { views = BuildLevelViews(root, *sprites, viewPoints); },
              [this](Zelmo::testing::TestContext& c) {
                  c.BindInstance(settings);
                  c.BindInstance<ILevelsService, FakeLevels>(levels);
                  c.BindFromHierarchy<LevelNumberView>();
                  c.BindFromHierarchy<LevelsProgressView>();
                  c.BindController<LevelNumberController>();
                  c.BindController<LevelsProgressController>();
              });
    }
    void Load(int level) {
        // The model must hold the new level before Loaded goes out, because the event itself
        // carries no level.
        model->SetDebugLevel(level);
        Dispatch(LevelEvents::Loaded);
    }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) {
        contextObject->GetComponent<Zelmo::testing::TestContext>()->RootController().DispatchEvent(event);
    }
    LevelsProgressPointView& Point(int i) const { return views.Progress->GetPoint(i); }
    bool Shows(int i, const std::string& sprite) const { return Point(i).CurrentSprite()->image == sprites->Get(sprite).image; }

    LevelsProgressSettings settings;
    FakeLevels levels;
    LevelViews views;
};

TEST_F(LevelProgressTest, TheRibbonNamesTheLevelInCapitalsFromItsLoadToItsCompletion) {
    Begin();
    Load(11);
    EXPECT_EQ(views.Number->Text(), "LEVEL 12");
    EXPECT_TRUE(views.Number->IsVisible());
    Dispatch(LevelEvents::Started);  // the run keeps it
    EXPECT_TRUE(views.Number->IsVisible());
    Dispatch(LevelEvents::Completed);
    Ticks(30);
    EXPECT_FALSE(views.Number->Owner().ActiveSelf());
    // The ribbon is already hidden here, so this checks that a restart does not bring it back
    // while the interface is disabled.
    model->IsEnabledUI = false;
    Dispatch(LevelEvents::Restart);
    EXPECT_FALSE(views.Number->Owner().ActiveSelf());
}

TEST_F(LevelProgressTest, ThePointsCentreOnTheCurrentLevelWithTheSpecialLevelsOwnBadges) {
    Begin();
    Load(4);  // a bonus level: points for levels 2 to 6
    EXPECT_TRUE(views.Progress->IsVisible());
    struct Expected {
        const char* sprite;
        bool passed;
        const char* number;
        bool boss;
    };
    // Points 0 and 3 are the regular levels 2 and 5, shown as 3 and 6; a special level leaves its
    // number empty.
    const Expected expected[] = {{"point_regular", true, "3", false},
                                 {"point_boss", true, "", true},
                                 {"point_bonus_current", true, "", false},  // the current level counts as reached
                                 {"point_regular", false, "6", false},
                                 {"point_gym", false, "", false}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shows(i, expected[i].sprite));
        EXPECT_EQ(Point(i).IsPassed(), expected[i].passed);
        EXPECT_EQ(Point(i).NumberText(), expected[i].number);
        EXPECT_EQ(Point(i).IsBossTextEnabled(), expected[i].boss);
    }
    // Grey and brighter ahead.
    auto* image = Point(4).Owner().Find("Badge")->GetComponent<qv::ui::Image>();
    EXPECT_FLOAT_EQ(image->Grayscale(), 1);
    EXPECT_FLOAT_EQ(image->Brightness(), 1.4f);

    Dispatch(LevelEvents::Started);
    Ticks(30);
    EXPECT_FALSE(views.Progress->Owner().ActiveSelf());
}

TEST_F(LevelProgressTest, BelowItsLevelTheBarIsHiddenAndNeverFilledAndAtTheStartItBeginsAtTheFirstLevel) {
    settings.AvailableFromLevel = 0;
    settings.LevelsInBar = 3;  // fewer than the view's points: the rest stay as built
    Begin(5);
    Load(0);
    // Level 0 cannot be centred: the bar would begin at level -1. It is shifted to levels 0, 1 and
    // 2, so the current badge sits at point 0 instead of point 1.
    EXPECT_TRUE(Shows(0, "point_regular_current"));
    EXPECT_EQ(Point(0).NumberText(), "1");
    EXPECT_EQ(Point(2).NumberText(), "3");
    EXPECT_EQ(Point(4).NumberText(), "1");  // untouched

    settings.AvailableFromLevel = 10;
    Load(1);
    Ticks(30);
    EXPECT_FALSE(views.Progress->Owner().ActiveSelf());
    // A refill for level 1 would centre levels 0 to 2 and give point 0 the plain badge, so the
    // current badge still there proves the bar was left alone.
    EXPECT_TRUE(Shows(0, "point_regular_current"));  // not refilled
}

TEST_F(LevelProgressTest, AtTheTopOfTheLevelNumbersTheBarStopsShortAndKeepsTheCurrentLevel) {
    Begin();
    Load(INT32_MAX - 1);  // an edited save: centred, the bar would run past the last number
    // Centring 2147483646 in five points would end at 2147483648, one past the largest 32-bit int.
    // Ending on the current level instead makes all five points passed.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Point(i).IsPassed()) << "the current level is the bar's last point";
        // With start position 0, rfind can match only at the first character, so this says the
        // text does not begin with a minus sign.
        EXPECT_NE(Point(i).NumberText().rfind('-', 0), 0u) << "no number wraps";
    }
}

TEST_F(LevelProgressTest, TheCurrentPointBreathesInRealTime) {
    Begin();
    Load(5);
    qv::Time::SetScale(0.1f);  // slow motion does not slow it
    float low = 10, high = 0;
    for (int i = 0; i < 120; ++i) {
        world.Tick();
        const float scale = Point(2).InnerTransform()->Owner().LocalScale().x;
        low = std::min(low, scale), high = std::max(high, scale);
    }
    // The time scale is global state, so it is put back before the test ends.
    qv::Time::SetScale(1);
    // The expected pulse runs from 1 up to 1 plus twice the amplitude: 1 + 2 * 0.1 = 1.2.
    EXPECT_NEAR(low, 1.0f, 0.01f);
    EXPECT_NEAR(high, 1.2f, 0.01f);
    EXPECT_EQ(Point(1).InnerTransform()->Owner().LocalScale().x, 1);
}

}  // namespace
}  // namespace Game::test::popups
