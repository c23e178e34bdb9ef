/*
 * Checks the upgrade button's view alone, in a bare world with no controller behind it. Setters
 * write straight to texts and child objects, and the tests read them back by path. Greying depends
 * on visibility: a hidden view turns grey at once, a visible one eases over the ticks, so the last
 * test shows the view first and then advances the world by hand.
 */
#include "game/ui/buttons/UpgradeButtonLayout.h"

#include "engine/scene/World.h"
#include "engine/ui/SpriteLibrary.h"

#include <gtest/gtest.h>

namespace Game::test::popups {
namespace {

struct UpgradeButtonViewTest : ::testing::Test {
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    qv::ui::Text& Text(const char* path) const { return *view.Owner().Find(path)->GetComponent<qv::ui::Text>(); }
    qv::ui::Image& Image(const char* path) const { return *view.Owner().Find(path)->GetComponent<qv::ui::Image>(); }
    bool Active(const char* path) const { return view.Owner().Find(path)->ActiveSelf(); }

    // Declaration order matters: the scene comes from the world, and the view is built from the
    // scene and the sprites, so those must be constructed first.
    qv::World world{1};
    qv::Scene& scene = world.CreateScene("Hud");
    qv::ui::SpriteLibrary sprites;
    UpgradeButtonView& view = BuildUpgradeButtonView(scene, nullptr, sprites);
};

TEST_F(UpgradeButtonViewTest, TextsAndTheBadgeFollowTheirRules) {
    view.SetMultiplier(2);
    EXPECT_EQ(Text("Button/Multiplier").GetText(), "X2.0");
    view.SetMultiplier(1.5f);
    EXPECT_EQ(Text("Button/Multiplier").GetText(), "X1.5");
    // Multiplier and level share one text, so the setter called last decides what it shows.
    view.SetLevel(7);
    EXPECT_EQ(Text("Button/Multiplier").GetText(), "LEVEL 7");
    view.SetPrice("1.2K");
    EXPECT_EQ(Text("PricePlate/Row/Price").GetText(), "1.2K");

    // Zero and negative counts hide the badge, and large ones are capped, so 150 reads "99". The
    // text is compared only while the badge is shown.
    for (auto [value, shown, text] : {std::tuple{0, false, ""}, {-3, false, ""}, {4, true, "4"}, {150, true, "99"}}) {
        view.SetCounter(value);
        EXPECT_EQ(Active("Counter"), shown) << value;
        if (shown) EXPECT_EQ(Text("Counter/Count").GetText(), text);
    }
    view.SetHandVisibility(true);
    view.SetHandOffset(12);
    EXPECT_TRUE(Active("Hand"));
    // The single offset goes to both axes, so 12 moves the pointer to (12, 12), along the
    // diagonal.
    EXPECT_EQ(view.Owner().Find("Hand/Pointer")->GetComponent<qv::ui::RectTransform>()->AnchoredPosition(), qv::Vec2(12, 12));
}

TEST_F(UpgradeButtonViewTest, StatesSwapTheBadgesAndGreyAtOnceWhileHidden) {
    view.SetButtonState(UpgradeButtonState::AvailableForAds);
    EXPECT_FALSE(Active("PricePlate"));
    EXPECT_TRUE(Active("FreePlate"));
    view.SetButtonState(UpgradeButtonState::Disabled);
    EXPECT_TRUE(Active("PricePlate"));
    EXPECT_FALSE(Active("FreePlate"));
    // The view was never shown and no tick has run, so the full grey must have been set inside the
    // call.
    EXPECT_FLOAT_EQ(view.Grayscale(), 1);
    for (const char* image : {"Button", "Button/Icon", "PricePlate/Row/Gem"})
        EXPECT_FLOAT_EQ(Image(image).Grayscale(), 1) << image;
    EXPECT_FLOAT_EQ(Image("PricePlate").Grayscale(), 0);  // the plate is not part of the look
}

TEST_F(UpgradeButtonViewTest, WhileVisibleTheGreyEasesAndReversesFromWhereItIs) {
    int showed = 0;
    view.Showed.AddListener({&view, [&showed] { ++showed; }});
    view.ShowImmediately();
    EXPECT_EQ(showed, 1);
    view.SetButtonState(UpgradeButtonState::Disabled);
    // Ten ticks stop the easing partway, so that the reversal below starts from a value between
    // the two ends.
    Ticks(10);
    const float midway = view.Grayscale();
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    view.SetButtonState(UpgradeButtonState::Available);
    Ticks(1);
    // One tick after the reversal the grey must lie between 0.1 and the value it had. A restart
    // from full grey would land above that value, and a jump to the end would land at 0.
    EXPECT_LT(view.Grayscale(), midway);
    EXPECT_GT(view.Grayscale(), 0.1f);
    Ticks(30);
    EXPECT_FLOAT_EQ(view.Grayscale(), 0);

    view.SetButtonState(UpgradeButtonState::Disabled);
    Ticks(30);
    EXPECT_FLOAT_EQ(view.Grayscale(), 1);
    view.SetButtonState(UpgradeButtonState::Disabled);  // already grey: nothing runs
    EXPECT_FLOAT_EQ(view.Grayscale(), 1);

    // The light object switches itself off when its animation ends, which 40 ticks are enough for.
    view.PlayLightAnimation();
    EXPECT_TRUE(Active("Light"));
    Ticks(40);
    EXPECT_FALSE(Active("Light"));
}

}  // namespace
}  // namespace Game::test::popups
