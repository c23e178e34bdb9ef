/*
 * Assembles the offer popup from PopupKit pieces: turning rays, a title ribbon, a row of portrait
 * plates, a hint and two buttons. The number of monsters sets the size and spacing of the plates.
 * The portraits are created without sprites; the finished view receives them with the buttons, and
 * the popup controller fills them each time the offer is shown.
 */
#include "game/features/monstersoffer/MonstersOfferLayout.h"

#include "engine/ui/UiLayer.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/RotatableImage.h"

#include <algorithm>

namespace Game {

using namespace PopupKit;

MonstersOfferPopupView& BuildMonstersOfferPopupView(qv::Scene& scene, qv::GameObject* popups,
                                                    qv::ui::SpriteLibrary& sprites, int monsters) {
    // At least one plate is built, and at most four, which is as many as the row's width is worked
    // out for.
    monsters = std::clamp(monsters, 1, 4);
    PopupFrame frame = BuildPopupFrame(scene, popups, "MonstersOfferPopup", qv::ui::UiLayer::Popup(0), {1080, 1500});
    qv::GameObject& content = *frame.Content;

    auto& rays = Element(content, "Rays", {0.5f, 0.5f}, {1200, 1200}, {0, 130});
    auto& raysImage = rays.Owner().AddComponent<RotatableImage>();
    raysImage.SetSprite(sprites.Get("burst"));
    raysImage.SetColor({1, 1, 1, 0.55f});
    raysImage.SetRaycastTarget(false);
    rays.Owner().AddComponent<AutoRotationComponent>().RotationSpeed = 10;

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_blue", {1000, 240}, {0, 620});
    auto& title = Label(ribbon.Owner(), "Title", "NEW FRIENDS", 96, {700, 150}, {0, 14});
    title.SetBestFit(true, 50);
    Localized(title, "MonstersOfferTitle");

    // The portraits side by side, each on its own round plate.
    const float cell = monsters <= 2 ? 430.0f : 1000.0f / static_cast<float>(monsters);
    std::vector<qv::ui::Image*> images;
    for (int i = 0; i < monsters; ++i) {
        // Spreads the plates evenly around the centre with gaps of 20. Two plates of 430 sit at
        // -225 and 225; four of 250 sit at -405, -135, 135 and 405 and span 1060, just inside the
        // 1080 of the frame.
        const float x = (static_cast<float>(i) - (monsters - 1) * 0.5f) * (cell + 20);
        auto& plate = Picture(content, "Plate" + std::to_string(i), sprites, "avatar_back", {cell, cell}, {x, 150});
        auto& portrait = Element(plate.Owner(), "Monster", {0.5f, 0.5f}, {cell - 40, cell - 40}, {0, 10});
        auto& image = portrait.Owner().AddComponent<qv::ui::Image>();
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        // The position in this list is the index that SetMonsterSprite takes, so it must follow
        // the plates from left to right.
        images.push_back(&image);
    }
    // The plus sits at the centre, which is the gap between the plates only when there are two;
    // with three a plate is there.
    Picture(content, "Plus", sprites, "icon_plus", {120, 120}, {0, 150}).Owner().SetActive(monsters == 2);

    // The popup has no panel: a dark band keeps the hint readable over the start screen's own words.
    Picture(content, "HintBack", sprites, "balance_back", {980, 120}, {0, -170});
    auto& hint = Label(content, "Hint", "Watch one video to get them all!", 56, {900, 110}, {0, -170}, Cream);
    hint.SetBestFit(true, 30);
    Localized(hint, "MonstersOfferHint");

    // Yellow is a video reward.
    auto& get = Button<Game::CtaButton>(content, "GetVideo", sprites, "button_yellow", {760, 210}, {0, -400},
                                        "GET THEM ALL", 66);
    Localized(*ButtonLabel(get.Owner()), "GetThemAll");
    // The video mark on the face's left, the caption beside it.
    Picture(get.Owner(), "VideoIcon", sprites, "icon_play_video", {104, 104}, {-760.0f / 2 + 95, 12});
    // Moves the caption 55 to the right to make room for the icon and keeps the height the button
    // gave it.
    if (auto* label = ButtonLabel(get.Owner()))
        label->Owner().GetComponent<qv::ui::RectTransform>()->SetAnchoredPosition({55, label->Owner().GetComponent<qv::ui::RectTransform>()->AnchoredPosition().y});

    auto& cancel = Button<SimpleButton>(content, "NoThanks", sprites, "button_blue", {420, 130}, {0, -600}, "NO, THANKS", 50);
    Localized(*ButtonLabel(cancel.Owner()), "NoThanks");

    auto& view = frame.Root->AddComponent<MonstersOfferPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    // SetParts also subscribes the view to the cancel button, so both buttons must exist by now.
    view.SetParts(&get, &cancel, images);
    return view;
}

}  // namespace Game
