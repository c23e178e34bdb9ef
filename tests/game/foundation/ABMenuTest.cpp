/*
 * Drives the developers' A/B menu from opening to confirm and checks the values that the model,
 * the rows on screen and the store hold at each stage. A test starts ShowAsync as a routine on a
 * separate caller object, presses buttons found by their child names, and ticks the world to let
 * the routine go on. The service is asked for values before, during and after, so it is seen
 * following the menu's model. That model is reached through static calls on ABMenu, so the fixture
 * resets it on both sides of each test.
 */
#include "game/foundation/abtest/ABMenu.h"
#include "game/foundation/abtest/ABTestService.h"

#include "StoreFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::test::foundation {
namespace {

class ABMenuTest : public StoreFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the menu is built on the fixture's store.
        StoreFixture::SetUp();
        ABMenu::ResetForNewProcess();
        menu = &BuildABMenu(world.ActiveScene(), 0, store.get());
    }
    void TearDown() override {
        ABMenu::ResetForNewProcess();
        StoreFixture::TearDown();
    }
    static void Click(SimpleButton& button) {
        button.OnPointerDown({});
        button.OnPointerUp({}, true);
    }
    // Rows count from 0, and at() throws for a row that is not there, so the menu must have been
    // shown before a row is used.
    ABMenuItem& Item(size_t i) { return *menu->Items().at(i).Get(); }
    // The button is looked up once and its result is used unchecked, so side must name a child of
    // the row that carries a TextButton.
    void ClickOn(size_t item, const char* side, int times = 1) {
        auto* button = Item(item).Owner().Find(side)->GetComponent<TextButton>();
        for (int i = 0; i < times; ++i) Click(*button);
    }
    std::string Shown(size_t item, const char* part) {
        return Item(item).Owner().Find(part)->GetComponent<qv::ui::Text>()->GetText();
    }

    // The world is declared before caller because caller is created from it, and members are
    // initialised in the order of declaration.
    qv::World world{1};
    qv::GameObject& caller = world.CreateObject("caller");
    ABMenu* menu = nullptr;
};

TEST_F(ABMenuTest, TheDevelopersChoiceIsShownBoundedAndStoredWhenTheMenuCloses) {
    ABTestServiceDebug service;
    EXPECT_EQ(ABMenu::Model(), nullptr);
    EXPECT_EQ(service.GetIntValue(ABVariables::InGameAds), 0);  // no menu shown yet: every variable 0
    EXPECT_FALSE(menu->Owner().ActiveSelf());

    // The stored list gives variables 0, 1 and 2 the values 10, 2 and 0, each at a different
    // distance from the limits the clicks test later.
    Put("ABModel", R"({"<StateData>k__BackingField":[{"Variable":0,"Value":10},{"Variable":1,"Value":2},{"Variable":2,"Value":0}]})");
    auto showing = caller.StartRoutine(menu->ShowAsync());
    EXPECT_TRUE(menu->Owner().ActiveSelf());
    EXPECT_TRUE(menu->IsVisible());
    ASSERT_EQ(menu->Items().size(), 4u);
    const std::vector<std::string> names{"Tournament No Cooldown", "In Game Ads", "Audio Ads", "Language"};
    const std::vector<std::string> values{"10", "2", "0", "0"};  // Language is missing from the stored list
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Shown(i, "Name"), names[i]);
        EXPECT_EQ(Shown(i, "Value"), values[i]);
    }
    // The same service object answered 0 before the menu was shown, so it looks the value up when
    // asked and keeps no copy from its construction.
    EXPECT_EQ(service.GetIntValue(ABVariables::InGameAds), 2);

    ClickOn(0, "Right");     // 10 is the top
    ClickOn(1, "Right");     // 2 to 3
    // Of the three clicks only the first has an effect: 0 goes to -1, and the other two leave it
    // there.
    ClickOn(3, "Left", 3);   // 0 to -1, the bottom
    EXPECT_EQ(Item(0).Counter(), 10);
    EXPECT_EQ(Shown(3, "Value"), "-1");
    EXPECT_EQ(Stored("ABModel").find("\"Value\":3"), std::string::npos);  // nothing stored while it is open

    // A tick without a confirm must not end the routine.
    world.Tick();
    EXPECT_TRUE(showing.IsRunning());
    Click(*menu->Owner().Find("SafeArea/Panel/Confirm")->GetComponent<TextButton>());
    // The click itself hides the menu, while the routine that waits for it ends on the next tick.
    EXPECT_FALSE(menu->Owner().ActiveSelf());
    world.Tick();
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_EQ(Stored("ABModel"), R"({"<StateData>k__BackingField":[{"Variable":0,"Value":10},{"Variable":1,"Value":3},)"
                                 R"({"Variable":2,"Value":0},{"Variable":3,"Value":-1}]})");
    // The values stay readable after the menu has closed: -1 comes back as an int, and the 10 of
    // the first row reads as true.
    EXPECT_EQ(service.GetIntValue(ABVariables::Language), -1);
    EXPECT_TRUE(service.GetBoolValue(ABVariables::TournamentNoCooldown));

    // Shown again: the same four rows at the stored values, and the routine waits for the next confirm.
    ClickOn(1, "Left");  // a hidden row's change is discarded by the reload
    showing = caller.StartRoutine(menu->ShowAsync());
    EXPECT_EQ(menu->Items().size(), 4u);
    // The panel's children are counted apart from Items(), since rows left over from the first
    // showing could remain in the scene without being in the list.
    EXPECT_EQ(menu->Owner().Find("SafeArea/Panel/Items")->ChildCount(), 4u);
    EXPECT_EQ(Shown(1, "Value"), "3");
    world.Tick();
    EXPECT_TRUE(showing.IsRunning());
}

TEST_F(ABMenuTest, WithoutAStoreTheMenuRefusesToOpen) {
    ABMenu& bare = BuildABMenu(world.ActiveScene(), 0, nullptr);
    // No tick follows: with a null store the routine must end within StartRoutine and leave
    // neither an open window nor a model.
    auto showing = caller.StartRoutine(bare.ShowAsync());
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_FALSE(bare.Owner().ActiveSelf());
    EXPECT_EQ(ABMenu::Model(), nullptr);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("no preferences store"), std::string::npos);
}

}  // namespace
}  // namespace Game::test::foundation
