/*
 * Checks how a shop card turns a skin state and the two ways of paying into marks, a border colour
 * and a button that accepts taps or not. Card assembles a view from plain scene objects and gives
 * each preset its own border colour, so the colour read back tells which preset was applied. One
 * test walks a table of states, the other draws the card while it is inactive and activates it
 * afterwards.
 */
#include "engine/scene/World.h"
#include "game/features/skinshop/SkinShopItemView.h"

#include <gtest/gtest.h>

namespace Game::test::skinshop {
namespace {

/// A card with every mark, built inactive, as the shop's layout leaves it until the popup first shows.
struct Card {
    // Must stay above root, which is created from it in the next initialiser.
    qv::World world{1};
    qv::GameObject& root = world.CreateObject("Card");
    SkinShopItemView* view = nullptr;
    Card() {
        SkinShopItemView::Parts parts;
        parts.Button = &root.AddComponent<SimpleButton>();
        for (auto* slot : {&parts.LockIcon, &parts.CheckIcon, &parts.VideoIcon, &parts.PriceBadge}) *slot = &root.CreateChild("Mark");
        parts.BorderImage = &root.CreateChild("Border").AddComponent<qv::ui::Image>();
        parts.LockedPreset.BorderColor = {0.5f, 0.5f, 0.5f, 1};
        parts.UnlockedPreset.BorderColor = {0, 0, 1, 1};
        parts.OwnedPreset.BorderColor = {0, 1, 0, 1};
        parts.EquippedPreset.BorderColor = {1, 1, 0, 1};
        view = &root.AddComponent<SkinShopItemView>();
        view->SetParts(parts);
        root.SetActive(false);
    }
};

TEST(SkinShopItemView, MarksColoursAndTapsFollowTheStateAndWhatPays) {
    // The state and the two flags after it are fed to SetState; the remaining fields are what the
    // card must then show.
    struct Case {
        SkinState state;
        bool forVideo, forGems;
        bool enabled, lock, check, video, price;
        qv::Vec4 border;
    };
    const qv::Vec4 grey{0.5f, 0.5f, 0.5f, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, gold{1, 1, 0, 1};
    const Case cases[] = {
        {SkinState::Locked, false, true, false, true, false, false, false, grey},
        {SkinState::Locked, true, true, false, true, false, false, false, grey},      // never bought from a locked card
        {SkinState::Unlocked, false, false, false, false, false, false, true, grey},  // too dear: locked colours
        {SkinState::Unlocked, false, true, true, false, false, false, true, blue},
        {SkinState::Unlocked, true, true, true, false, false, true, false, blue},  // the video offer, not the price
        {SkinState::Owned, false, false, true, false, true, false, false, green},
        {SkinState::Equipped, false, false, true, false, true, false, false, gold},
    };
    Card card;
    // One card goes through the whole table, so a row also proves that SetState clears what the
    // row before it left on. The Owned row, for example, follows the video row and must hide the
    // video mark.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << qv::EnumName(c.state) << " video " << c.forVideo << " gems " << c.forGems);
        card.view->SetState(c.state, c.forVideo, c.forGems);
        EXPECT_EQ(card.view->IsEnabled(), c.enabled);
        EXPECT_EQ(card.view->IsLockShown(), c.lock);
        EXPECT_EQ(card.view->IsCheckShown(), c.check);
        EXPECT_EQ(card.view->IsVideoShown(), c.video);
        EXPECT_EQ(card.view->IsPriceShown(), c.price);
        EXPECT_EQ(card.view->BorderColor(), c.border);
        // The flag repeats the argument even where no video mark is shown, as in the second Locked
        // row.
        EXPECT_EQ(card.view->IsAvailableForVideo, c.forVideo);
    }
}

TEST(SkinShopItemView, TheEnabledStateSurvivesTheButtonsFirstActivation) {
    Card card;
    card.view->SetState(SkinState::Unlocked, false, false);  // drawn before the popup ever showed
    card.root.SetActive(true);
    card.world.Tick();
    EXPECT_FALSE(card.view->IsEnabled());
    EXPECT_FALSE(card.view->Button()->AcceptsPress());
}

}  // namespace
}  // namespace Game::test::skinshop
