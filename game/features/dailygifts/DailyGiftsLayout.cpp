/*
 * Builds the whole popup in code: it sizes the panel from the number of days, lays the small day
 * cards out in a centred grid, puts the large gift under them and the claim button below.
 * BuildStates gives each card its three looks, and a DailyGiftsItemView on the card receives them.
 * The pieces that change later are gathered in one Parts struct and handed to the popup's view at
 * the end.
 */
#include "game/features/dailygifts/DailyGiftsLayout.h"

#include "engine/ui/UiLayer.h"
#include "game/ui/popups/PopupKit.h"

#include <algorithm>
#include <string>

namespace Game {

namespace {

using namespace PopupKit;

// Reference units.
constexpr qv::Vec2 kCard{290, 300};
// Used between columns and rows, and again between the grid and the large card.
constexpr float kGap = 28;
// The width equals a full row, 3 * 290 + 2 * 28 = 926, so change it together with kCard, kGap or
// kColumns.
constexpr qv::Vec2 kLargeCard{926, 350};
/// The panel sits a little low, clear of the gems balance over the top of the screen.
constexpr float kPanelY = -50;
constexpr int kColumns = 3;

/// The three looks of a day over its card: today's glow and gems, a tick for a claimed day, a lock for a
/// later one.
DailyGiftsItemView::Parts BuildStates(qv::GameObject& card, qv::ui::SpriteLibrary& sprites, qv::Vec2 size, bool large) {
    DailyGiftsItemView::Parts parts;
    auto& active = Stretched(card, "Active");
    // 90 units larger than the card, so the glow shows 45 past each edge.
    auto& glow = Picture(active.Owner(), "Glow", sprites, "glow", {size.x + 90, size.y + 90}, {0, 0});
    glow.SetColor({1.0f, 0.9f, 0.45f, 0.85f});
    active.Owner().SetSiblingIndex(0);
    // On the large card RewardsText stays null; its gems have a text of their own, passed to the
    // popup's view.
    if (!large) {
        Picture(active.Owner(), "Gem", sprites, "reward_gems", {140, 140}, {0, 4});
        auto& amount = Label(active.Owner(), "Rewards", "0", 64, {size.x - 30, 80}, {0, -size.y / 2 + 62}, Gold);
        amount.SetBestFit(true, 32);
        parts.RewardsText = &amount;
    }
    parts.ActiveState = &active.Owner();

    auto& claimed = Stretched(card, "Claimed");
    auto& shade = Picture(claimed.Owner(), "Shade", sprites, "panel_inner", size, {0, 0});
    shade.SetColor({0.2f, 0.12f, 0.38f, 0.55f});
    Picture(claimed.Owner(), "Check", sprites, "icon_check", {140, 140}, {0, large ? 0.0f : -10.0f});
    parts.ClaimedState = &claimed.Owner();

    auto& locked = Stretched(card, "Locked");
    if (!large) Picture(locked.Owner(), "Gift", sprites, "reward_gift", {140, 140}, {0, -6});
    // The lock sits towards a corner, clear of the middle: on a small card at 97, -98, on the
    // large one at 403, -115.
    auto& lock = Picture(locked.Owner(), "Lock", sprites, "icon_lock", {76, 76},
                         large ? qv::Vec2{size.x / 2 - 60, -size.y / 2 + 60} : qv::Vec2{size.x / 2 - 48, -size.y / 2 + 52});
    lock.SetColor({1, 1, 1, 0.9f});
    parts.LockedState = &locked.Owner();
    return parts;
}

}  // namespace

DailyGiftsPopupView& BuildDailyGiftsPopupView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites,
                                              int days) {
    // Keeps the count of small cards from going negative; 0 days builds just the large gift.
    days = std::max(1, days);
    const int small = days - 1;
    // Division rounded up: 6 small cards give 8 / 3 = 2 rows, 7 give 9 / 3 = 3. With no small card
    // the height of one row is still kept.
    const int rows = std::max(1, (small + kColumns - 1) / kColumns);
    const float gridHeight = rows * kCard.y + (rows - 1) * kGap;
    // The 230 is made up of 150 above the grid, the gap of 28 before the large card and 52 under
    // it. Seven days give 628 + 350 + 230 = 1208.
    const float panelHeight = gridHeight + kLargeCard.y + 230;
    PopupFrame frame = BuildPopupFrame(scene, popups, "DailyGiftsPopup", qv::ui::UiLayer::Popup(0), {1080, panelHeight + 520});
    qv::GameObject& content = *frame.Content;

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {1020, panelHeight}, {0, kPanelY});
    // Centred 70 above the panel's top edge, so the ribbon, 240 high, overlaps the panel by 50.
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_green", {1000, 240}, {0, kPanelY + panelHeight / 2 + 70});
    auto& title = Label(ribbon.Owner(), "Title", "DAILY GIFTS", 90, {700, 140}, {0, 14});
    title.SetBestFit(true, 50);
    Localized(title, "DailyGifts");
    auto& hint = Label(content, "Hint", "Come back every day for a bigger gift!", 44, {900, 70},
                       {0, kPanelY + panelHeight / 2 - 100}, Cream);
    hint.SetBestFit(true, 26);
    Localized(hint, "DailyGiftsHint");

    DailyGiftsPopupView::Parts parts;
    // Measured from the panel's centre, as the cards are its children; kPanelY must not be added
    // here, unlike for the hint and the ribbon, which hang on the content. For seven days it is
    // 604 - 150 = 454.
    const float gridTop = panelHeight / 2 - 150;
    for (int i = 0; i < small; ++i) {
        const int row = i / kColumns, column = i % kColumns;
        // Counts the cards in this row, so a short last row is centred too. Three cards stand at x
        // -318, 0 and 318; a seventh small card, alone in its row, stands at 0.
        const int inRow = std::min(kColumns, small - row * kColumns);
        const qv::Vec2 at{(static_cast<float>(column) - (inRow - 1) * 0.5f) * (kCard.x + kGap),
                          gridTop - kCard.y / 2 - static_cast<float>(row) * (kCard.y + kGap)};
        auto& card = Picture(panel.Owner(), "Day" + std::to_string(i + 1), sprites, "card_frame", kCard, at);
        DailyGiftsItemView::Parts item = BuildStates(card.Owner(), sprites, kCard, false);
        auto& day = Label(card.Owner(), "DayLabel", "Day " + std::to_string(i + 1), 50, {kCard.x - 30, 70},
                          {0, kCard.y / 2 - 48});
        day.SetBestFit(true, 28);
        item.DayText = &day;
        auto& view = card.Owner().AddComponent<DailyGiftsItemView>();
        view.SetParts(item);
        // Items follow the order of the days, index 0 for day 1, and the large gift is added after
        // the loop to be the last.
        parts.Items.push_back(&view);
    }

    // The large gift: a wide card with the prizes side by side, or gems when no prize is left.
    const float largeY = gridTop - gridHeight - kGap - kLargeCard.y / 2;
    // For seven days the centre is at 454 - 628 - 28 - 175 = -377, which leaves 52 to the panel's
    // lower edge.
    auto& large = Picture(panel.Owner(), "Day" + std::to_string(days), sprites, "panel_cream", kLargeCard, {0, largeY});
    DailyGiftsItemView::Parts item = BuildStates(large.Owner(), sprites, kLargeCard, true);
    auto& day = Label(large.Owner(), "DayLabel", "Big gift", 54, {kLargeCard.x - 60, 76}, {0, kLargeCard.y / 2 - 50}, Gold);
    day.SetBestFit(true, 30);
    Localized(day, "DailyGiftsLargeGift");
    item.DayText = &day;

    // Lies in the same place and size as GemsPrize below, so the two would overlap if shown
    // together.
    auto& prizes = Element(large.Owner(), "Prizes", {0.5f, 0.5f}, {kLargeCard.x - 60, 240}, {0, -24});
    auto& first = Element(prizes.Owner(), "FirstPrize", {0.5f, 0.5f}, {240, 240}, {0, 0});
    // Made without a sprite, as the prize is not known here; the image goes to the popup's view in
    // the parts.
    auto& firstImage = first.Owner().AddComponent<qv::ui::Image>();
    firstImage.SetPreserveAspect(true);
    // The picture takes no taps of its own.
    firstImage.SetRaycastTarget(false);
    auto& plus = Picture(prizes.Owner(), "Plus", sprites, "icon_plus", {96, 96}, {0, 0});
    auto& second = Element(prizes.Owner(), "SecondPrize", {0.5f, 0.5f}, {240, 240}, {0, 0});
    auto& secondImage = second.Owner().AddComponent<qv::ui::Image>();
    secondImage.SetPreserveAspect(true);
    secondImage.SetRaycastTarget(false);
    auto& layout = prizes.Owner().AddComponent<SimpleLayout>();
    layout.SetAlignment(SimpleLayout::LayoutAlignment::Horizontal);
    layout.SetSpacing(30);
    // The order here is the order on screen. All three are created at 0, 0 and rely on the layout
    // to spread them: 240 + 30 + 96 + 30 + 240 = 636 of the 866 units available.
    layout.SetChildren({&first, plus.Owner().GetComponent<qv::ui::RectTransform>(), &second});

    auto& gems = Element(large.Owner(), "GemsPrize", {0.5f, 0.5f}, {kLargeCard.x - 60, 240}, {0, -24});
    Picture(gems.Owner(), "Gems", sprites, "reward_gems", {220, 220}, {-150, 0});
    // The picture reaches from -260 to -40 and the amount from -20 to 360, which leaves 20 between
    // them.
    auto& gemsAmount = Label(gems.Owner(), "Rewards", "0", 90, {380, 130}, {170, 0}, Gold);
    gemsAmount.SetBestFit(true, 40);

    auto& largeView = large.Owner().AddComponent<DailyGiftsItemView>();
    largeView.SetParts(item);
    parts.Items.push_back(&largeView);

    // Green is a plain claim.
    auto& claim = Button<SimpleButton>(content, "Claim", sprites, "button_green", {560, 190}, {0, kPanelY - panelHeight / 2 - 40},
                                       "CLAIM", 72);
    Localized(*ButtonLabel(claim.Owner()), "Claim");

    parts.FirstPrizeImage = &firstImage;
    parts.SecondPrizeImage = &secondImage;
    parts.PlusImage = &plus;
    parts.PrizesLayout = &layout;
    parts.GemsPrizeObject = &gems.Owner();
    parts.GemsRewardsText = &gemsAmount;
    parts.ButtonClaim = &claim;
    auto& view = frame.Root->AddComponent<DailyGiftsPopupView>();
    // The frame's group and show tween are set along with the parts, so the caller gets a view
    // that is fully wired.
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts(parts);
    return view;
}

}  // namespace Game
