/*
 * Builds the limited offer's popup in code: the frame first, then the panel with the bundle and
 * countdown, and the buttons. The parts needed later are collected in Parts along the way and
 * handed to the view at the end. Most sizes and positions are fixed numbers; the row with the
 * monster and the hats is computed from the number of hats.
 */
#include "game/features/limitedoffer/LimitedOfferLayout.h"

#include "engine/ui/UiLayer.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/RotatableImage.h"

#include <algorithm>

namespace Game {

using namespace PopupKit;

namespace {

/// A round plate holding one picture of the bundle; returns the picture.
qv::ui::Image& Plate(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, const std::string& name, float size,
                     qv::Vec2 at) {
    auto& plate = Picture(parent, name, sprites, "avatar_back", {size, size}, at);
    // The picture is inset by 18 on each side: a plate of 260 holds a picture of 224.
    auto& area = Element(plate.Owner(), "Picture", {0.5f, 0.5f}, {size - 36, size - 36}, {0, 6});
    auto& image = area.Owner().AddComponent<qv::ui::Image>();
    image.SetPreserveAspect(true);
    // The picture is decoration and should not catch taps.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

LimitedOfferPopupView& BuildLimitedOfferPopupView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites,
                                                  int hats) {
    // Keeps the row between two and five pictures, the monster included, whatever count is passed
    // in.
    hats = std::clamp(hats, 1, 4);
    PopupFrame frame = BuildPopupFrame(scene, popups, "LimitedOfferPopup", qv::ui::UiLayer::Popup(0), {1080, 1600});
    qv::GameObject& content = *frame.Content;
    LimitedOfferPopupView::Parts parts;

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {1020, 1180}, {0, -40});
    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_red", {1000, 240}, {0, 600});
    auto& title = Label(ribbon.Owner(), "Title", "LIMITED OFFER", 90, {720, 150}, {0, 14});
    // The localized title can be longer than the English text given here, so the label may shrink
    // to fit its box.
    title.SetBestFit(true, 50);
    Localized(title, "LimitedOfferTitle");

    // Red is close: a round red button on the panel's top right corner.
    auto& close = Button<TextButton>(content, "Close", sprites, "button_square_red", {140, 146}, {1020 / 2 - 50, 540});
    Picture(close.Owner(), "Icon", sprites, "icon_close", {78, 78}, {0, 8});
    parts.CloseButton = &close;

    // What the purchase is above all: no more advertisements.
    Picture(panel.Owner(), "NoAds", sprites, "icon_no_ads", {150, 150}, {-330, 430});
    auto& noAds = Label(panel.Owner(), "NoMoreAds", "No more ads, ever", 58, {620, 120}, {90, 430});
    noAds.SetBestFit(true, 32);
    Localized(noAds, "NoMoreAds");

    // The gems, big, with the bonus monster and hats below.
    auto& rays = Element(panel.Owner(), "Rays", {0.5f, 0.5f}, {760, 760}, {0, 170});
    auto& raysImage = rays.Owner().AddComponent<RotatableImage>();
    raysImage.SetSprite(sprites.Get("burst"));
    raysImage.SetColor({1, 1, 1, 0.35f});
    raysImage.SetRaycastTarget(false);
    rays.Owner().AddComponent<AutoRotationComponent>().RotationSpeed = 8;
    Picture(panel.Owner(), "Gems", sprites, "reward_gems", {330, 240}, {-150, 200});
    parts.GemsAmount = &Label(panel.Owner(), "GemsAmount", "+0", 110, {420, 150}, {190, 190}, Gold);
    parts.GemsAmount->SetOutline(Outline, 16);

    const int pictures = hats + 1;
    // Two or three pictures get the full 260. Four get 900 / 4 - 20 = 205 and five get 160, so the
    // widest row, five cells and four gaps of 24, takes 896 of the panel's 1020.
    const float cell = std::min(260.0f, 900.0f / static_cast<float>(pictures) - 20);
    // Centres the row on the panel: three pictures of 260 stand 284 apart, at x = -284, 0 and 284.
    auto at = [&](int i) { return qv::Vec2{(static_cast<float>(i) - (pictures - 1) * 0.5f) * (cell + 24), -90}; };
    parts.MonsterImage = &Plate(panel.Owner(), sprites, "Monster", cell, at(0));
    // Place 0 belongs to the monster, so hat i stands at place i + 1. HatsImages keeps the same
    // order from left to right.
    for (int i = 0; i < hats; ++i) parts.HatsImages.push_back(&Plate(panel.Owner(), sprites, "Hat" + std::to_string(i), cell, at(i + 1)));
    // One plus fewer than there are pictures, each halfway between two neighbours: between -284
    // and 0 it stands at -142. At 64 wide it is broader than the gap of 24 and overlaps both
    // plates by 20.
    for (int i = 0; i < pictures - 1; ++i) {
        const qv::Vec2 left = at(i), right = at(i + 1);
        Picture(panel.Owner(), "Plus" + std::to_string(i), sprites, "icon_plus", {64, 64}, {(left.x + right.x) / 2, -90});
    }

    // The time left, under the bundle.
    auto& clock = Picture(panel.Owner(), "Clock", sprites, "icon_clock", {90, 90}, {-250, -300});
    (void)clock;
    auto& ends = Label(panel.Owner(), "EndsIn", "Ends in", 50, {260, 80}, {-90, -300}, Cream);
    ends.SetBestFit(true, 28);
    Localized(ends, "OfferEndsIn");
    // The zero time is only the label's initial text; the timer added to the same object is given
    // this label to write to.
    auto& countdown = Label(panel.Owner(), "Countdown", "00m:00s", 62, {330, 90}, {190, -300});
    auto& timer = countdown.Owner().AddComponent<Zelmo::CountDownTimer>();
    timer.SetText(&countdown);
    parts.CountDownTimer = &timer;

    // Green is go: the store's price on the purchase button.
    auto& buy = Button<TextButton>(content, "Buy", sprites, "button_green", {560, 200}, {0, -500}, "BUY", 76);
    parts.CtaButton = &buy;

    auto& view = frame.Root->AddComponent<LimitedOfferPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    // Handed over only now, when every member of Parts has been filled in.
    view.SetParts(parts);
    return view;
}

}  // namespace Game
