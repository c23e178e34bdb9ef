/*
 * Builds the tournament's button, its two popups and the table row in code. Each builder makes the
 * objects under a parent, collects pointers to the parts in use, then adds the view component and
 * hands it those parts. BuildRow serves both the result popup and the "TournamentItem" template,
 * so a change to it shows in both places. Vertical positions are worked out from kShift and the
 * panel's height, so changing either moves the ribbon, texts and buttons along with the panel.
 */
#include "game/features/tournament/TournamentLayout.h"

#include "engine/ui/UiLayer.h"
#include "framework/animation/TweenAnchoredPosition.h"
#include "framework/animation/TweenImageAlpha.h"
#include "framework/animation/TweenScale.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/popups/PopupKit.h"

#include <algorithm>
#include <string>

namespace Game {

namespace {

using namespace PopupKit;

// Reference units.
constexpr qv::Vec2 kRow{900, 118};
constexpr float kPanelWidth = 1000;
/// The panels sit low enough to clear the gems balance in the top right corner.
constexpr float kShift = -80;

/// Text in the kit's dark ink, without the outline: for labels on light plates.
qv::ui::Text& Ink(qv::ui::Text& text) {
    text.SetColor(Outline);
    text.SetOutline({0, 0, 0, 0}, 0);
    return text;
}

/// One flight of `count` stars from the button's middle up and outwards, fading as they go; they rest at
/// the end, invisible.
Zelmo::TweenGroup& StarsFlight(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, int count) {
    // The count goes into the name because the button holds several flights side by side:
    // "Stars1", "Stars2" and "Stars3".
    auto& root = Stretched(parent, "Stars" + std::to_string(count));
    std::vector<Zelmo::Tween*> tweens;
    for (int i = 0; i < count; ++i) {
        auto& star = Picture(root.Owner(), "Star" + std::to_string(i), sprites, "icon_star", {84, 84}, {0, 0});
        auto* rect = star.Owner().GetComponent<qv::ui::RectTransform>();
        // Spreads the stars evenly about the middle, 70 apart: one star ends at 0, two at -35 and
        // 35, three at -70, 0 and 70. Each starts at 0.3 of its final x, so the group opens out as
        // it rises.
        const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * 70;
        const float delay = 0.08f * static_cast<float>(i);
        auto& move = star.Owner().AddComponent<Zelmo::TweenAnchoredPosition>();
        move.SetTarget(*rect);
        move.SetValues({x * 0.3f, -30}, {x, 150});
        move.SetTimings({0.55f, delay});
        move.SetEasing(Zelmo::EasingType::QuadOut);
        auto& grow = star.Owner().AddComponent<Zelmo::TweenScale>();
        grow.SetTarget(star.Owner());
        grow.SetValue({0.3f, 1.15f});
        grow.SetTimings({0.35f, delay});
        grow.SetEasing(Zelmo::EasingType::SlowBackOut);
        auto& fade = star.Owner().AddComponent<Zelmo::TweenImageAlpha>();
        fade.SetTarget(star);
        fade.SetValue({1, 0});
        // The fade begins 0.4 s after the star's own start and ends at 0.65 s, while the move ends
        // at 0.55 s: the star starts to vanish before it stops. The third star, delayed by 0.16 s,
        // is gone at 0.81 s.
        fade.SetTimings({0.25f, delay + 0.4f});
        tweens.insert(tweens.end(), {&move, &grow, &fade});
    }
    auto& group = root.Owner().AddComponent<Zelmo::TweenGroup>();
    group.SetTweens(tweens);
    group.OnStartPlaying();
    // Without the rewind the stars would stand over the button, fully visible, before any flight
    // was played.
    group.RewindToEnd();
    return group;
}

// The root carries the canvas group, the show tween and the view, while the child body takes the
// press. The timer plate and the star flights hang from the root, beside the body. The place and
// time written here only fill the labels until the view has real ones.
TournamentButtonView& BuildButton(qv::GameObject& headsUp, qv::ui::SpriteLibrary& sprites) {
    auto& root = Element(headsUp, "TournamentButton", {1, 1}, {190, 250}, kTournamentButtonPosition);
    auto& group = root.Owner().AddComponent<qv::ui::CanvasGroup>();
    ButtonBody body = MakeButtonBody(root.Owner(), "Tournament", sprites, "button_square_blue", {170, 176}, {0, 30}, {}, 0);
    auto& button = body.Rect->Owner().AddComponent<SimpleButton>();
    button.SetBackground(body.Background);
    Picture(body.Rect->Owner(), "Icon", sprites, "icon_trophy", {112, 112}, {0, 26});
    auto& place = Label(body.Rect->Owner(), "Place", "#1", 46, {160, 56}, {0, -44});
    place.SetBestFit(true, 24);
    // The time left on a dark plate tucked under the button's lower edge, as on the words button below, so the
    // plate reads as part of this button and leaves a clear gap above the next one.
    auto& plate = Picture(root.Owner(), "TimerPlate", sprites, "balance_back", {236, 62}, {0, -72});
    plate.SetPreserveAspect(false);
    auto& timerText = Label(plate.Owner(), "Timer", "00m:00s", 34, {220, 50}, {0, 1}, Gold);
    timerText.SetBestFit(true, 20);
    auto& timer = timerText.Owner().AddComponent<Zelmo::CountDownTimer>();
    timer.SetText(&timerText);

    TournamentButtonView::Parts parts;
    parts.Button = &button;
    parts.Timer = &timer;
    parts.PlaceText = &place;
    // Pushed in order of star count, so the flight of n stars is at index n - 1.
    for (int stars = 1; stars <= 3; ++stars) parts.StarsAnimations.push_back(&StarsFlight(root.Owner(), sprites, stars));

    auto& view = root.Owner().AddComponent<TournamentButtonView>();
    view.SetCanvasGroup(&group);
    view.SetShowTween(&UiKit::PopIn(root.Owner(), 0.25f));
    view.SetParts(parts);
    // Switched off once everything is attached, so the button stays out of sight until something
    // activates it.
    root.Owner().SetActive(false);
    return view;
}

TournamentItemView& BuildRow(qv::GameObject& row, qv::ui::SpriteLibrary& sprites) {
    // A light plate and a round mark, both tinted by the participant's colours.
    auto& background = Picture(row, "Background", sprites, "panel_cream", kRow, {0, 0});
    background.SetPreserveAspect(false);
    auto& mark = Picture(row, "Mark", sprites, "place_mark", {100, 100}, {-kRow.x / 2 + 70, 0});
    auto& index = Label(mark.Owner(), "Index", "#1", 40, {92, 56}, {0, 4});
    index.SetBestFit(true, 22);
    auto& name = Ink(Label(row, "Name", "", 46, {370, 70}, {-kRow.x / 2 + 325, 0}));
    name.SetAlignment(qv::ui::Text::HAlign::Left, qv::ui::Text::VAlign::Middle);
    name.SetBestFit(true, 26);
    auto& stars = Ink(Label(row, "Stars", "0", 46, {170, 70}, {120, 0}));
    // The "<sprite=0>" prefix given to the view below picks the first entry of this list, so the
    // star must stay first.
    stars.SetSprites({sprites.Get("icon_star")});
    // The prize: a gem and its amount, or a big-reward picture in the gem's place.
    auto& reward = Picture(row, "RewardImage", sprites, "icon_gem", {80, 80}, {kRow.x / 2 - 215, 0});
    auto& rewardText = Label(row, "Reward", "0", 44, {150, 66}, {kRow.x / 2 - 88, 0}, Gold);
    rewardText.SetAlignment(qv::ui::Text::HAlign::Left, qv::ui::Text::VAlign::Middle);
    rewardText.SetBestFit(true, 24);

    auto& view = row.AddComponent<TournamentItemView>();
    // The values follow the order in which Parts declares its fields. Neighbours often share a
    // type, so swapping two of them, such as the index and the name, would still compile and fill
    // the wrong labels.
    view.SetParts({"<sprite=0>", &index, &name, &reward, &rewardText, &stars, &mark, &background});
    return view;
}

TournamentPopupView& BuildPopup(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites) {
    const float panelHeight = 1380;
    // The frame's content is 300 taller than the panel, which leaves room for the ribbon standing
    // over the panel's top edge.
    PopupFrame frame = BuildPopupFrame(scene, popups, "TournamentPopup", qv::ui::UiLayer::Popup(0), {1080, panelHeight + 300});
    qv::GameObject& content = *frame.Content;
    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {kPanelWidth, panelHeight}, {0, kShift});
    panel.SetPreserveAspect(false);
    panel.SetRaycastTarget(true);
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, kShift + panelHeight / 2 + 70});
    auto& title = Label(ribbon.Owner(), "Title", "TOURNAMENT", 84, {680, 140}, {0, 14});
    title.SetBestFit(true, 44);
    Localized(title, "Tournament");

    // The panel's upper edge: -80 + 690 = 610. The hint then sits at 500 and the timer row at 420.
    const float top = kShift + panelHeight / 2;
    auto& hint = Label(content, "Hint", "Win levels to earn stars!", 46, {860, 70}, {0, top - 110}, Cream);
    hint.SetBestFit(true, 26);
    Localized(hint, "TournamentHint");
    // "Ends in" to the left of the middle, the clock and the time left to its right.
    auto& timerRow = Element(content, "TimerRow", {0.5f, 0.5f}, {860, 80}, {0, top - 190});
    auto& endsIn = Label(timerRow.Owner(), "EndsIn", "Ends in", 44, {360, 70}, {-200, 0});
    endsIn.SetBestFit(true, 24);
    endsIn.SetAlignment(qv::ui::Text::HAlign::Right, qv::ui::Text::VAlign::Middle);
    Localized(endsIn, "TournamentEndsIn");
    Picture(timerRow.Owner(), "Clock", sprites, "icon_clock", {64, 64}, {22, 0});
    auto& timerText = Label(timerRow.Owner(), "Timer", "00m:00s", 50, {340, 76}, {234, 0}, Gold);
    timerText.SetAlignment(qv::ui::Text::HAlign::Left, qv::ui::Text::VAlign::Middle);
    auto& timer = timerText.Owner().AddComponent<Zelmo::CountDownTimer>();
    timer.SetText(&timerText);

    // The leaderboard, scrolled by a drag.
    const qv::Vec2 viewport{kRow.x + 20, panelHeight - 320};
    auto& area = Element(content, "Scroll", {0.5f, 0.5f}, viewport, {0, kShift - 120});
    auto& hit = area.Owner().AddComponent<qv::ui::Image>();
    hit.SetColor({1, 1, 1, 0});  // the whole area takes drags, the gaps between rows too
    auto& scroll = area.Owner().AddComponent<qv::ui::ScrollRect>();
    // Anchored and pivoted at the top centre, so a taller list extends downwards and its first row
    // stays at the viewport's upper edge.
    auto& list = Element(area.Owner(), "Rows", {0.5f, 1}, {kRow.x, viewport.y}, {0, 0}, {0.5f, 1});
    scroll.SetContent(&list);
    scroll.SetDirections(false, true);
    scroll.SetMovement(qv::ui::ScrollRect::Movement::Elastic);
    scroll.SetElasticity(0.12f);

    auto& close = Button<SimpleButton>(content, "Close", sprites, "button_square_red", {140, 146},
                                       {kPanelWidth / 2 - 50, top + 10});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {78, 78}, {0, 8});

    auto& view = frame.Root->AddComponent<TournamentPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts({&list.Owner(), &timer, &close, &scroll});
    return view;
}

TournamentResultPopupView& BuildResultPopup(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites,
                                            const TournamentSettings& settings) {
    // At least one row is built even when the setting is 0 or negative, since the last row is the
    // one the popup fills.
    const int rows = std::max(1, settings.WinnersCountToShow);
    // Rows have a gap of 14 between them and none after the last: three take 3 * 118 + 2 * 14 =
    // 382, which makes the panel 902 high. The 14 is used again where the rows are placed, and the
    // two must agree.
    const float rowsHeight = rows * kRow.y + (rows - 1) * 14.0f;
    const float panelHeight = rowsHeight + 520;
    PopupFrame frame = BuildPopupFrame(scene, popups, "TournamentResultPopup", qv::ui::UiLayer::Popup(0),
                                       {1080, panelHeight + 820});
    qv::GameObject& content = *frame.Content;
    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {kPanelWidth, panelHeight}, {0, kShift + 60});
    panel.SetPreserveAspect(false);
    // For three rows this is -20 + 451 = 431.
    const float top = kShift + 60 + panelHeight / 2;
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_red", {1000, 240}, {0, top + 70});
    auto& title = Label(ribbon.Owner(), "Title", "TOURNAMENT OVER!", 76, {720, 140}, {0, 14});
    title.SetBestFit(true, 40);
    Localized(title, "TournamentOver");

    TournamentResultPopupView::Parts parts;
    // The best rows; those above the last show their place and prize as authored.
    for (int i = 0; i < rows; ++i) {
        // The row's centre lies half a row below the start of the list, and each next one 132
        // lower: with three rows, at 262, 130 and -2.
        auto& row = Element(content, "Row" + std::to_string(i + 1), {0.5f, 0.5f}, kRow,
                            {0, top - 110 - kRow.y / 2 - static_cast<float>(i) * (kRow.y + 14)});
        TournamentItemView& item = BuildRow(row.Owner(), sprites);
        item.SetIndex(i + 1);
        // The last row is the player's or the place above the rest, with its gems: the popup fills it.
        if (i + 1 < rows && i < static_cast<int>(settings.BigRewardIcons.size()))
            item.SetBigReward(sprites.Get(settings.BigRewardIcons[static_cast<size_t>(i)]));
        parts.Items.push_back(&item);
    }

    // The player's prize: what it wins and its gems, in a row on a glow.
    const float prizeY = top - 110 - rowsHeight - 200;
    auto& caption = Label(content, "PrizeCaption", "Your prize", 50, {700, 70}, {0, prizeY + 140}, Cream);
    caption.SetBestFit(true, 28);
    Localized(caption, "TournamentYourPrize");
    auto& glow = Picture(content, "Glow", sprites, "glow", {760, 330}, {0, prizeY});
    glow.SetColor({1, 1, 1, 0.55f});
    auto& prize = Element(content, "Prize", {0.5f, 0.5f}, {900, 200}, {0, prizeY});
    std::vector<qv::ui::RectTransform*> row;
    // Two places for pictures of what was won. They start without a sprite and switched off, so a
    // prize of gems alone shows no blank squares.
    for (int i = 0; i < 2; ++i) {
        auto& icon = Element(prize.Owner(), "Icon" + std::to_string(i + 1), {0.5f, 0.5f}, {190, 190}, {0, 0});
        auto& image = icon.Owner().AddComponent<qv::ui::Image>();
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        icon.Owner().SetActive(false);
        parts.RewardIcons.push_back(&image);
        row.push_back(&icon);
    }
    // The order in which the parts enter `row` is the order the layout receives: both pictures,
    // the gem, then the amount.
    auto& gem = Picture(prize.Owner(), "Gem", sprites, "reward_gems", {170, 135}, {0, 10});
    row.push_back(gem.Owner().GetComponent<qv::ui::RectTransform>());
    auto& amount = Label(prize.Owner(), "Amount", "0", 84, {200, 110}, {0, 0}, Gold);
    // Keeps the amount at its set size of 84 instead of shrinking it to fit its box.
    amount.SetBestFit(false);
    row.push_back(amount.Owner().GetComponent<qv::ui::RectTransform>());
    parts.Reward = &amount;
    auto& layout = prize.Owner().AddComponent<SimpleLayout>();
    layout.SetAlignment(SimpleLayout::LayoutAlignment::Horizontal);
    layout.SetSpacing(16);
    layout.SetChildren(row);
    parts.RewardLayout = &layout;

    // Yellow is a video reward; blue is the plain claim under it.
    const float buttonsY = kShift + 60 - panelHeight / 2 - 130;
    auto& claimAds = Button<CtaRewardsButton>(content, "ClaimVideo", sprites, "button_yellow", {600, 190}, {0, buttonsY},
                                              "CLAIM X2", 62, 60);
    // ButtonLabel may find no label, hence the check. The caption moves up to 40 to make room for
    // the amount at -34.
    if (auto* label = ButtonLabel(claimAds.Owner())) {
        auto* rect = label->Owner().GetComponent<qv::ui::RectTransform>();
        rect->SetAnchoredPosition({0, 40});
        rect->SetSizeDelta({900, 84});
    }
    auto& video = Picture(claimAds.Owner(), "VideoIcon", sprites, "icon_play_video", {96, 96}, {0, 40}, {0, 0.5f});
    claimAds.SetIcon({video.Owner().GetComponent<qv::ui::RectTransform>(), 16});
    claimAds.SetAdsEnabled(true);
    auto& adsAmount = Label(claimAds.Owner(), "Rewards", "0", 50, {420, 64}, {0, -34});
    adsAmount.SetSprites({sprites.Get("icon_gem")});
    parts.ClaimButtonAds = &claimAds;
    parts.ButtonRewardAds = &adsAmount;

    auto& claim = Button<SimpleButton>(content, "Claim", sprites, "button_blue", {420, 140}, {0, buttonsY - 185});
    auto& claimLabel = Label(claim.Owner(), "Label", "CLAIM", 48, {380, 60}, {0, 28});
    Localized(claimLabel, "Claim");
    auto& claimAmount = Label(claim.Owner(), "Rewards", "0", 40, {380, 50}, {0, -22});
    claimAmount.SetSprites({sprites.Get("icon_gem")});
    // Sprite 0 is the gem here, because both amount labels have icon_gem first in their lists; in
    // BuildRow the same tag draws a star.
    parts.ButtonRewardPrefix = "<sprite=0>";
    parts.ClaimButton = &claim;
    parts.ButtonReward = &claimAmount;

    auto& view = frame.Root->AddComponent<TournamentResultPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    // Handed over only now, when the rows, prize parts and buttons have all been collected.
    view.SetParts(parts);
    return view;
}

}  // namespace

// Makes one row, either inside a parent or free in the scene. In a parent it hangs from the top
// centre at offset 0, so several rows lie on top of each other until the caller places them.
TournamentItemView& BuildTournamentItem(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& row = parent ? Element(*parent, "TournamentItem", {0.5f, 1}, kRow, {0, 0}, {0.5f, 1}).Owner()
                                 : scene.CreateObject("TournamentItem");
    // Element sets the size in the other case; a bare scene object needs its RectTransform added
    // here, before BuildRow attaches the parts to it.
    if (!parent) row.AddComponent<qv::ui::RectTransform>().SetSizeDelta(kRow);
    // The template's signature has no sprite library, so the row takes the kit's shared one.
    return BuildRow(row, UiKit::Sprites());
}

void RegisterTournamentTemplates(TemplateCatalog& catalog) {
    // The catalog keeps the function under this name, so whoever asks for a row has to use the
    // same string.
    catalog.Add<TournamentItemView>("TournamentItem", &BuildTournamentItem);
}

// TournamentFeature takes these views from the scene, so this has to run before the feature is
// enabled. The returned pointers own nothing: the views are components of the objects built here.
// WinnersCountToShow and BigRewardIcons are read during the build, so a later change to them does
// not alter a result popup that already exists.
TournamentViews BuildTournamentViews(qv::Scene& scene, qv::GameObject& headsUp, qv::GameObject* popups,
                                     qv::ui::SpriteLibrary& sprites, const TournamentSettings& settings) {
    TournamentViews views;
    views.Button = &BuildButton(headsUp, sprites);
    views.Popup = &BuildPopup(scene, popups, sprites);
    views.ResultPopup = &BuildResultPopup(scene, popups, sprites, settings);
    return views;
}

}  // namespace Game
