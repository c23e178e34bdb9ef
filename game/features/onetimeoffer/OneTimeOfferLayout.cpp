/*
 * Assembles the popup from code: a frame, then rays, ribbon, glow, hat, hint and two buttons under
 * the frame's content, and last the view that receives them. The view goes on the frame's root and
 * gets the canvas group and show tween from the frame. SetParts hands it the pieces it drives
 * later: the rays it turns, the buttons it listens to and the hat image it fills.
 */
#include "game/features/onetimeoffer/OneTimeOfferLayout.h"

#include "engine/ui/UiLayer.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/RotatableImage.h"

namespace Game {

using namespace PopupKit;

OneTimeOfferPopupView& BuildOneTimeOfferPopupView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites) {
    PopupFrame frame = BuildPopupFrame(scene, popups, "OneTimeOfferPopup", qv::ui::UiLayer::Popup(0), {1080, 1500});
    qv::GameObject& content = *frame.Content;

    auto& rays = Element(content, "Rays", {0.5f, 0.5f}, {1150, 1150}, {0, 150});
    auto& raysImage = rays.Owner().AddComponent<RotatableImage>();
    raysImage.SetSprite(sprites.Get("burst"));
    raysImage.SetColor({1, 1, 1, 0.6f});
    // The rays and the hat image are decoration, so neither takes part in raycasts and neither can
    // catch a tap.
    raysImage.SetRaycastTarget(false);

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, 620});
    auto& title = Label(ribbon.Owner(), "Title", "SPECIAL HAT", 96, {700, 150}, {0, 14});
    title.SetBestFit(true, 50);
    Localized(title, "OneTimeOfferTitle");
    Picture(content, "Glow", sprites, "glow", {620, 620}, {0, 150});
    auto& hat = Element(content, "Hat", {0.5f, 0.5f}, {256, 256}, {0, 150});
    auto& hatImage = hat.Owner().AddComponent<qv::ui::Image>();
    hatImage.SetPreserveAspect(true);
    hatImage.SetRaycastTarget(false);
    // The enlargement is a scale, not a size, because SetSprite later replaces the size with the
    // picture's own. A picture 256 wide therefore shows about 461 units wide.
    hat.Owner().SetLocalScale({1.8f, 1.8f, 1});

    auto& hint = Label(content, "Hint", "Watch a video to wear it!", 56, {900, 110}, {0, -220}, Cream);
    hint.SetBestFit(true, 30);
    Localized(hint, "OneTimeOfferHint");

    // Yellow is a video reward.
    auto& get = Button<Game::CtaButton>(content, "GetVideo", sprites, "button_yellow", {600, 210}, {0, -440}, "GET IT", 80);
    Localized(*ButtonLabel(get.Owner()), "GetIt");
    // The x offset is counted from the button's centre: half of the 600 width to the left, then 95
    // back in, gives -205.
    Picture(get.Owner(), "VideoIcon", sprites, "icon_play_video", {104, 104}, {-600.0f / 2 + 95, 12});
    // The text moves 55 to the right to make room for the icon and keeps the height the button
    // builder gave it.
    if (auto* label = ButtonLabel(get.Owner()))
        label->Owner().GetComponent<qv::ui::RectTransform>()->SetAnchoredPosition(
            {55, label->Owner().GetComponent<qv::ui::RectTransform>()->AnchoredPosition().y});

    auto& cancel = Button<SimpleButton>(content, "NoThanks", sprites, "button_blue", {420, 130}, {0, -640}, "NO, THANKS", 50);
    Localized(*ButtonLabel(cancel.Owner()), "NoThanks");

    auto& view = frame.Root->AddComponent<OneTimeOfferPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts(&rays.Owner(), &get, &cancel, &hatImage);
    return view;
}

}  // namespace Game
