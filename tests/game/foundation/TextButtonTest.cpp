/*
 * Checks the layout arithmetic of text buttons against the measured width of their label. The
 * plain button adds its margins, the call-to-action button also makes room for an icon, and the
 * rewards label writes its text only when the amount changes. Expected sizes are built from
 * TextWidth, so they do not depend on the font's exact widths.
 */
#include "game/foundation/components/TextButton.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test {
namespace {

struct TextButtonTest : ::testing::Test {
    qv::World world{1};
    qv::GameObject& object = world.CreateObject("button");
    qv::GameObject& labelObject = world.CreateObject("label", &object);
    qv::GameObject& iconObject = world.CreateObject("icon", &object);
    qv::ui::RectTransform& rect = object.AddComponent<qv::ui::RectTransform>();
    qv::ui::RectTransform& labelRect = labelObject.AddComponent<qv::ui::RectTransform>();
    qv::ui::Text& label = labelObject.AddComponent<qv::ui::Text>();
    qv::ui::RectTransform& iconRect = iconObject.AddComponent<qv::ui::RectTransform>();
};

TEST_F(TextButtonTest, TheButtonFitsItsLabelBetweenItsMargins) {
    auto& button = object.AddComponent<TextButton>();
    button.SetParts({&rect, &label, 20, 40});
    button.SetText("Play");
    const int text = button.TextWidth();
    ASSERT_GT(text, 0);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, static_cast<float>(20 + text + 40));
    // The label's centre lies 20 + text / 2 from the left edge, and half the button is taken off
    // as positions count from its middle. For a text 100 wide: 70 - 80 = -10. The halves are
    // integer divisions.
    EXPECT_FLOAT_EQ(labelRect.AnchoredPosition().x, static_cast<float>(20 + text / 2 - (60 + text) / 2));

    object.SetActive(false);
    button.SetText("Play again, and again");  // inactive: laid out when shown
    // `text` is still the width of "Play": the new label has not yet resized the button.
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, static_cast<float>(60 + text));
    object.SetActive(true);
    EXPECT_GT(rect.SizeDelta().x, static_cast<float>(60 + text));

    button.SetIsEnabled(false);
    EXPECT_FLOAT_EQ(label.Color().a, 0.5f);
}

TEST_F(TextButtonTest, ALabelAskedNotToBeBoldTurnsNormalAndStaysSo) {
    auto& button = object.AddComponent<TextButton>();
    button.SetParts({&rect, &label, 20, 40});
    button.SetText("CONTINUE");
    EXPECT_EQ(label.GetFontStyle(), qv::ui::FontStyle::Bold);
    // The flag turns bold off for good; the later call without it does not bring bold back.
    button.SetText("つぎへ", true);
    EXPECT_EQ(label.GetFontStyle(), qv::ui::FontStyle::Normal);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, static_cast<float>(60 + button.TextWidth())) << "laid out for the new text";
    button.SetText("NEXT");  // stays normal
    EXPECT_EQ(label.GetFontStyle(), qv::ui::FontStyle::Normal);
}

TEST_F(TextButtonTest, ACallToActionMakesRoomForItsVideoIcon) {
    auto& button = object.AddComponent<CtaRewardsButton>();
    iconRect.SetSizeDelta({80, 80});
    button.SetParts({&rect, &label, 10, 30});
    button.SetIcon({&iconRect, 12});
    button.SetText("Claim");
    const float text = static_cast<float>(button.TextWidth());
    button.SetAdsEnabled(true);
    // Icon 80, gap 12, left margin 10, the text, right margin 30.
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 80 + 12 + 10 + text + 30);
    button.SetAdsEnabled(false);
    EXPECT_FALSE(iconObject.ActiveSelf());
    // Without the icon the width fits a margin of 30 on both sides instead of 10 and 30, which
    // puts the label at the centre.
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, text + 60);
    EXPECT_FLOAT_EQ(labelRect.AnchoredPosition().x, 0);
}

TEST(RewardsLabelTest, AnUnchangedAmountIsNotRedrawn) {
    qv::World world{1};
    auto& text = world.CreateObject("amount").AddComponent<qv::ui::Text>();
    RewardsLabel rewards;
    rewards.Set(&text, nullptr, 0.5f);
    // The label starts out at an amount of 0, so setting 0 is no change and the text stays empty.
    rewards.SetRewards(0, nullptr);
    EXPECT_EQ(text.GetText(), "");
    // From 1000 on, the amount is divided by 1000 and shown with at most one decimal: 1500 gives
    // 1.5K. With no formatter the plain digits appear.
    Zelmo::LongFormatter formatter({{1000, 1000, "{0:0.#}K"}});
    rewards.SetRewards(1500, &formatter);
    EXPECT_EQ(text.GetText(), "1.5K");
    rewards.SetRewards(25, nullptr);
    EXPECT_EQ(text.GetText(), "25");
}

}  // namespace
}  // namespace Game::test
