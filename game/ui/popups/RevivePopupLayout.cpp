/*
 * Builds the popup's objects on the shared popup frame and joins three animations, the frame's
 * entrance, the heartbeat and the draining bar, into one group. The view receives that group as
 * its animator, so the group's length is the offer's length. The view goes on the frame's root and
 * is given its parts last, once the buttons and tweens exist.
 */
#include "game/ui/popups/RevivePopupLayout.h"

#include "engine/ui/UiLayer.h"
#include "framework/animation/TweenScale.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/TweenImageFill.h"

namespace Game {

RevivePopupView& BuildRevivePopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    using namespace PopupKit;
    PopupFrame frame = BuildPopupFrame(scene, parent, "RevivePopup", qv::ui::UiLayer::Popup(0), {1080, 1500});
    qv::GameObject& content = *frame.Content;

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, 560});
    Localized(Label(ribbon.Owner(), "Title", "SECOND CHANCE", 92, {680, 150}, {0, 14}), "SecondChance");

    auto& heart = Picture(content, "Heart", sprites, "icon_heart", {400, 400}, {0, 170});
    auto& beat = heart.Owner().AddComponent<Zelmo::TweenScale>();
    beat.SetTarget(heart.Owner());
    beat.SetValue({0.92f, 1.06f});
    beat.SetTimings({0.5f, 0});
    // 5 s in cycles of 0.5 s gives 10, so the heart stops as the bar runs empty. The cast drops
    // any fraction: 5.2 s would still give 10 cycles and end the beat 0.2 s early.
    beat.SetCycles(static_cast<int>(ReviveOfferSeconds / 0.5f));
    beat.SetEasing(Zelmo::EasingType::SineInOut);

    Picture(content, "TimerBack", sprites, "progress_back", {720, 86}, {0, -120});
    // 16 units smaller than its back each way, which leaves a rim of 8 on every side.
    auto& fill = Picture(content, "TimerFill", sprites, "progress_fill_yellow", {704, 70}, {0, -120});
    fill.SetType(qv::ui::Image::Type::Filled);
    fill.SetPreserveAspect(false);
    auto& drain = fill.Owner().AddComponent<TweenImageFill>();
    drain.SetTarget(fill);
    drain.SetValue({1, 0});
    drain.SetTimings({ReviveOfferSeconds, 0});

    // The margin of 70 turns on the text button's layout. The caption isn't marked Localized
    // because the controller sets it at each showing.
    auto& revive = Button<CtaButton>(content, "Revive", sprites, "button_yellow", {620, 230}, {0, -370}, "REVIVE",
                                     88, 70);
    revive.SetStates(true, sprites.Get("button_yellow"), sprites.Get("button_yellow"), sprites.Get("button_grey"));
    auto& video = Picture(revive.Owner(), "VideoIcon", sprites, "icon_play_video", {120, 120}, {0, 12}, {0, 0.5f});
    revive.SetIcon({video.Owner().GetComponent<qv::ui::RectTransform>(), 20});

    // A text button: no plate, just outlined type, so the video stays the obvious choice.
    auto& cancelRect = Element(content, "NoThanks", {0.5f, 0.5f}, {520, 140}, {0, -600});
    // Labels take no hits, so this fully transparent image gives the button its touch area.
    auto& cancelHit = cancelRect.Owner().AddComponent<qv::ui::Image>();
    cancelHit.SetColor({1, 1, 1, 0});
    auto& cancelLabel =
        Localized(Label(cancelRect.Owner(), "Label", "NO, THANKS", 64, {520, 120}, {0, 0}, Cream), "NoThanks");
    auto& cancel = cancelRect.Owner().AddComponent<TextButton>();
    cancel.SetParts({&cancelRect, &cancelLabel, 0, 0});
    cancel.SetLayoutEnabled(false);

    // The entrance takes only 0.35 s, so the 5 s tweens decide how long the offer runs.
    auto& offer = content.AddComponent<Zelmo::TweenGroup>();
    offer.SetTweens({frame.ShowTween, &beat, &drain});

    auto& view = frame.Root->AddComponent<RevivePopupView>();
    view.SetParts({&offer, &revive, &cancel});
    return view;
}

}  // namespace Game
