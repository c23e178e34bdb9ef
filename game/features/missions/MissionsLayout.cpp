/*
 * Builds the missions' scene objects in code: first the heads-up button, then the popup with its
 * best prize and a column of mission cards. Each builder fills a Parts struct with pointers to
 * what it made and hands it to the view through SetParts, so the views never search the scene by
 * name. Sizes follow from the settings: the number of cards sets the panel's height, and the chain
 * length sets the spacing of the prize points. The caller gets pointers to the two views, which
 * live on the scene objects.
 */
#include "game/features/missions/MissionsLayout.h"

#include "engine/ui/UiLayer.h"
#include "framework/animation/TweenScale.h"
#include "framework/animation/TweenShakeRotationZ.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/popups/PopupKit.h"

#include <algorithm>

namespace Game {

namespace {

using namespace PopupKit;

// Reference units.
constexpr float kPanelWidth = 1000;
constexpr qv::Vec2 kCard{960, 270};
constexpr float kCardGap = 20;
/// The panel sits low enough to clear the gems balance in the top right corner, and above the banner.
constexpr float kShift = -110;
constexpr float kPrizeHeight = 400;

// Adds a new scale tween to the target at each call, running from the given scale up to 1. Call it
// once per object and share the result, or two tweens will drive the same scale.
Zelmo::Tween& Pulse(qv::GameObject& target, float from, float seconds) {
    auto& scale = target.AddComponent<Zelmo::TweenScale>();
    scale.SetTarget(target);
    scale.SetValue({from, 1});
    scale.SetTimings({seconds, 0});
    scale.SetEasing(Zelmo::EasingType::SlowBackOut);
    return scale;
}

MissionsItemView& BuildCard(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, int index, float y) {
    auto& root = Element(parent, "Mission" + std::to_string(index), {0.5f, 0.5f}, kCard, {0, y});
    qv::GameObject& card = root.Owner();
    auto& back = Picture(card, "Back", sprites, "panel_inner", kCard, {0, 0});
    // The picture is stretched to the card's exact size instead of keeping the sprite's
    // proportions; the other panels and bars here do the same.
    back.SetPreserveAspect(false);
    MissionsItemView::Parts parts;

    auto& description = Label(card, "Description", "", 50, {620, 120}, {-150, 62});
    description.SetBestFit(true, 28);
    parts.DescriptionText = &description;
    auto& barBack = Picture(card, "ProgressBack", sprites, "progress_back", {600, 64}, {-150, -62});
    barBack.SetPreserveAspect(false);
    // 588 by 52 inside a back of 600 by 64 leaves a rim of 6 units on each side.
    auto& fill = Picture(barBack.Owner(), "Fill", sprites, "progress_fill_green", {588, 52}, {0, 0});
    fill.SetPreserveAspect(false);
    // The filled type is what makes SetFillAmount, called from SetProgress, cut the bar
    // horizontally instead of leaving it at full width.
    fill.SetType(qv::ui::Image::Type::Filled);
    fill.SetFillMethod(qv::ui::FillMethod::Horizontal);
    parts.ProgressBar = &fill;
    parts.ProgressText = &Label(barBack.Owner(), "Count", "0/0", 40, {560, 56}, {0, 2});

    // Right of the bar, by state: a target while counting, the reward and its claim when done.
    auto& active = Element(card, "Active", {0.5f, 0.5f}, {280, 260}, {330, 0});
    Picture(active.Owner(), "Icon", sprites, "icon_missions", {150, 150}, {0, 0});
    parts.ActiveState = &active.Owner();
    auto& completed = Element(card, "Completed", {0.5f, 0.5f}, {300, 260}, {320, 0});
    auto& reward = Label(completed.Owner(), "Reward", "<sprite=0>0", 54, {300, 80}, {0, 70}, Gold);
    // The tag <sprite=0> in the reward text picks index 0 of this list, so the gem has to stay
    // first.
    reward.SetSprites({sprites.Get("icon_gem")});
    parts.RewardsText = &reward;
    auto& claim = Button<SimpleButton>(completed.Owner(), "ClaimMission", sprites, "button_green", {280, 140}, {0, -40},
                                       "CLAIM", 58);
    Localized(*ButtonLabel(claim.Owner()), "Claim");
    parts.ClaimButton = &claim;
    parts.CompletedState = &completed.Owner();
    completed.Owner().SetActive(false);

    // Locked: a veil over the whole card with the countdown and a video that lifts it.
    auto& locked = Element(card, "Locked", {0.5f, 0.5f}, kCard, {0, 0});
    auto& veil = Picture(locked.Owner(), "Veil", sprites, "panel_locked", kCard, {0, 0});
    veil.SetPreserveAspect(false);
    // The veil takes the raycasts over the whole card, so a tap on a locked card stops there. This
    // matters while the completed state is still on underneath during the locking tween.
    veil.SetRaycastTarget(true);
    Picture(locked.Owner(), "Lock", sprites, "icon_lock", {130, 130}, {-370, 0});
    auto& wait = Label(locked.Owner(), "Wait", "Next mission in", 44, {380, 70}, {-100, 50});
    Localized(wait, "NextMissionIn");
    auto& timerText = Label(locked.Owner(), "Timer", "00m:00s", 58, {380, 90}, {-100, -40}, Gold);
    // Added to the text's own object because MissionsItemView::TimerText looks for the text beside
    // the timer.
    auto& timer = timerText.Owner().AddComponent<Zelmo::CountDownTimer>();
    timer.SetText(&timerText);
    parts.CooldownTimer = &timer;
    auto& skip = Button<CtaButton>(locked.Owner(), "SkipVideo", sprites, "button_yellow", {320, 140}, {285, 0}, "UNLOCK", 42, 28);
    Localized(*ButtonLabel(skip.Owner()), "Unlock");
    auto& video = Picture(skip.Owner(), "VideoIcon", sprites, "icon_play_video", {80, 80}, {0, 6}, {0, 0.5f});
    skip.SetIcon({video.Owner().GetComponent<qv::ui::RectTransform>(), 14});
    skip.SetAdsEnabled(true);
    parts.SkipButton = &skip;
    parts.LockedState = &locked.Owner();
    locked.Owner().SetActive(false);

    // Each tween sits on the state object that comes in, as Transition switches that object on
    // before playing it.
    parts.TweenActiveToCompleted = &Pulse(completed.Owner(), 0.5f, 0.3f);
    parts.TweenCompletedToActive = &Pulse(active.Owner(), 0.5f, 0.3f);
    parts.TweenCompletedToLocked = &Pulse(locked.Owner(), 0.8f, 0.3f);
    // Both transitions bring in the active object, so they share its tween; a second Pulse would
    // add a rival scale component.
    parts.TweenLockedToActive = parts.TweenCompletedToActive;

    auto& view = card.AddComponent<MissionsItemView>();
    view.SetParts(parts);
    // Puts the new card in a definite state: the target icon shows, the claim and lock are off,
    // and the skip button ignores taps.
    view.SetState(MissionState::Active);
    return view;
}

}  // namespace

MissionsViews BuildMissionsViews(qv::Scene& scene, qv::GameObject& headsUp, qv::GameObject* popups,
                                 qv::ui::SpriteLibrary& sprites, const MissionsSettings& settings) {
    MissionsViews views;

    // The heads-up button, at the foot of the left column (settings, characters, hats).
    {
        auto& root = Element(headsUp, "MissionsButton", {0, 1}, {190, 190}, {120, -960});
        auto& group = root.Owner().AddComponent<qv::ui::CanvasGroup>();
        ButtonBody body = MakeButtonBody(root.Owner(), "Missions", sprites, "button_square_green", {170, 176}, {0, 0}, {}, 0);
        auto& button = body.Rect->Owner().AddComponent<SimpleButton>();
        button.SetBackground(body.Background);
        Picture(body.Rect->Owner(), "Icon", sprites, "icon_missions", {118, 118}, {0, 10});
        // The badge hangs on the root beside the button's body, not inside it, and stays off until
        // SetCounter receives a count above zero.
        auto& badge = Picture(root.Owner(), "Badge", sprites, "badge_dot", {80, 80}, {66, 66});
        auto& count = Label(badge.Owner(), "Count", "0", 44, {74, 60}, {0, 3});
        badge.Owner().SetActive(false);
        auto& view = root.Owner().AddComponent<MissionsButtonView>();
        view.SetCanvasGroup(&group);
        view.SetShowTween(&UiKit::PopIn(root.Owner(), 0.25f));
        view.SetParts(&button, &badge.Owner(), &count);
        // The button starts hidden; MissionsButtonController::Show brings it up at the first
        // suitable event.
        root.Owner().SetActive(false);
        views.Button = &view;
    }

    // At least one card is built. A setting of 0 would otherwise give a column height of 0 * 270 -
    // 20 = -20.
    const int slots = std::max(1, settings.MaxActiveMissions);
    const float cardsHeight = slots * kCard.y + (slots - 1) * kCardGap;
    // For three cards the column is 3 * 270 + 2 * 20 = 850 and the panel 400 + 850 + 120 = 1370.
    // The extra 120 becomes margins around the prize and below the last card.
    const float panelHeight = kPrizeHeight + cardsHeight + 120;
    PopupFrame frame = BuildPopupFrame(scene, popups, "MissionsPopup", qv::ui::UiLayer::Popup(0), {1080, panelHeight + 300});
    qv::GameObject& content = *frame.Content;
    MissionsPopupView::Parts parts;

    auto& screen = frame.Blocker->Owner().AddComponent<SimpleButton>();
    // A zoom scale of 1 keeps the screen-wide button at its size when pressed.
    screen.SetZoomScale(1);
    parts.ScreenButton = &screen;

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {kPanelWidth, panelHeight}, {0, kShift});
    panel.SetPreserveAspect(false);
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_green", {1000, 240}, {0, panelHeight / 2 + kShift + 70});
    Localized(Label(ribbon.Owner(), "Title", "MISSIONS", 84, {680, 140}, {0, 14}), "Missions");

    // The best prize: its picture on the left, the points and the caption or the claim button on the right.
    const float prizeY = panelHeight / 2 + kShift - kPrizeHeight / 2 - 40;
    // With three cards prizeY is 685 - 110 - 200 - 40 = 335. The prize is 360 high, so it spans
    // 155 to 515, under a panel top at 575.
    auto& prize = Element(content, "BestPrize", {0.5f, 0.5f}, {kCard.x, kPrizeHeight - 40}, {0, prizeY});
    auto& prizeBack = Picture(prize.Owner(), "Back", sprites, "panel_cream", {kCard.x, kPrizeHeight - 40}, {0, 0});
    prizeBack.SetPreserveAspect(false);
    auto& glow = Picture(prize.Owner(), "Glow", sprites, "glow", {330, 330}, {-320, 0});
    glow.SetColor({1, 1, 1, 0.8f});
    auto& portrait = Picture(prize.Owner(), "Portrait", sprites, "avatar_back", {250, 250}, {-320, 0});
    parts.BestPrizeSkinImage = &portrait;
    // The gems group takes the same place as the portrait, and both are left on here. Whoever uses
    // the parts has to pick the one that fits the prize.
    auto& gems = Element(prize.Owner(), "Gems", {0.5f, 0.5f}, {300, 300}, {-320, 0});
    Picture(gems.Owner(), "Picture", sprites, "reward_gems", {270, 200}, {0, 30});
    auto& gemsText = Label(gems.Owner(), "Amount", "0", 70, {300, 90}, {0, -100}, Gold);
    parts.BestPrizeGemsObject = &gems.Owner();
    parts.BestPrizeGemsText = &gemsText;
    parts.ShowBestPrizeTween = &Pulse(glow.Owner(), 0.3f, 0.45f);

    auto& prizeTitle = Label(prize.Owner(), "Title", "Big prize", 56, {560, 80}, {150, 110});
    Localized(prizeTitle, "BigPrize");
    prizeTitle.SetColor(Outline);
    prizeTitle.SetOutline({0, 0, 0, 0}, 0);
    const int points = std::max(1, settings.BestPrizeChain);
    // Up to five points keep the full 110 spacing; beyond that they shrink to fit the row, so
    // seven get 560 / 7 = 80.
    const float step = std::min(110.0f, 560.0f / static_cast<float>(points));
    auto& row = Element(prize.Owner(), "Points", {0.5f, 0.5f}, {560, 110}, {150, 10});
    for (int i = 0; i < points; ++i) {
        // Centres the row on zero for odd and even counts alike: four points at a step of 110 land
        // on -165, -55, 55 and 165.
        const float x = (static_cast<float>(i) - (points - 1) * 0.5f) * step;
        auto& dot = Picture(row.Owner(), "Point" + std::to_string(i), sprites, "point_regular", {step * 0.85f, step * 0.85f}, {x, 0});
        auto& check = Picture(dot.Owner(), "Check", sprites, "point_done", {step * 0.85f, step * 0.85f}, {0, 0});
        // The check starts off, so a new point reads as not yet earned.
        check.Owner().SetActive(false);
        auto& point = dot.Owner().AddComponent<MissionsProgressPoint>();
        point.SetParts(&Pulse(check.Owner(), 0.2f, 0.3f), &check.Owner());
        parts.ProgressPoints.push_back(&point);
    }
    auto& caption = Label(prize.Owner(), "Caption", "Claim missions to win it!", 42, {560, 70}, {150, -100});
    Localized(caption, "MissionsBigPrizeHint");
    caption.SetColor(Outline);
    caption.SetOutline({0, 0, 0, 0}, 0);
    parts.BestPrizeText = &caption;
    // Shares its place with the caption above, so the two are meant to be shown in turn; neither
    // is switched off here.
    auto& claimPrize = Button<SimpleButton>(prize.Owner(), "ClaimBestPrize", sprites, "button_green", {380, 140}, {150, -100},
                                            "CLAIM", 62);
    Localized(*ButtonLabel(claimPrize.Owner()), "Claim");
    parts.ClaimBestPrizeButton = &claimPrize;
    parts.ProgressFilledTween = &Pulse(claimPrize.Owner(), 0.4f, 0.4f);
    // The shake turns the button while the pulse above scales it, so the two tweens can sit on one
    // object without writing the same property.
    auto& shake = claimPrize.Owner().AddComponent<Zelmo::TweenShakeRotationZ>();
    shake.SetTarget(claimPrize.Owner());
    shake.SetAmplitude(12);
    shake.SetShakeCycles(6);
    shake.SetTimings({0.45f, 0});
    parts.ShakeClaimButtonTween = &shake;
    auto& resetTween = Pulse(row.Owner(), 0.8f, 0.3f);
    parts.ProgressResetTween = &resetTween;
    // As a child of the claim button, the hand moves, shakes and disappears with it.
    parts.HandImage = &Picture(claimPrize.Owner(), "Hand", sprites, "icon_hand", {120, 120}, {150, -50});

    // The cards, top down.
    const float top = prizeY - kPrizeHeight / 2 - 10;
    // With three cards top is 335 - 200 - 10 = 125, so the centres fall at -10, -300 and -590. The
    // last card ends at -725, 70 above the panel's bottom edge at -795. Items are added in the
    // same order, slot 0 being the highest.
    for (int i = 0; i < slots; ++i)
        parts.Items.push_back(&BuildCard(content, sprites, i, top - kCard.y / 2 - i * (kCard.y + kCardGap)));

    auto& close = Button<SimpleButton>(content, "Close", sprites, "button_square_red", {140, 146},
                                       {kPanelWidth / 2 - 50, panelHeight / 2 + kShift + 10});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {78, 78}, {0, 8});
    parts.CloseButton = &close;

    // The view is added last, when every part exists, and goes on the frame's root so that its
    // canvas group and show tween cover the whole popup.
    auto& view = frame.Root->AddComponent<MissionsPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts(parts);
    views.Popup = &view;
    return views;
}

}  // namespace Game
