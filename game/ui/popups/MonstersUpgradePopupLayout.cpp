/*
 * Lays out the squad upgrade popup on the common popup frame: a ribbon at the top, the evolve and
 * fight buttons low down, and the middle left open. The pieces the view has to drive are handed
 * over at the end, after the frame's canvas group and show tween.
 */
#include "game/ui/popups/MonstersUpgradePopupLayout.h"

#include "engine/ui/UiLayer.h"
#include "framework/animation/TweenImageAlpha.h"
#include "game/ui/popups/FitInside.h"
#include "game/ui/popups/PopupKit.h"

namespace Game {

MonstersUpgradePopupView& BuildMonstersUpgradePopupView(qv::Scene& scene, qv::GameObject* parent,
                                                        qv::ui::SpriteLibrary& sprites) {
    using namespace PopupKit;
    PopupFrame frame = BuildPopupFrame(scene, parent, "MonstersUpgradePopup", qv::ui::UiLayer::Popup(0), {1080, 1920});
    frame.Fit->SetFreeBottom(160);  // below the buttons
    qv::GameObject& content = *frame.Content;
    // The squad stands in the middle of the screen: dim it only a little.
    for (auto* dim : content.GetComponents<Zelmo::TweenImageAlpha>()) dim->SetValue({0, 0.25f});

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_green", {1000, 240}, {0, 760});
    Localized(Label(ribbon.Owner(), "Title", "UPGRADE YOUR SQUAD", 80, {700, 150}, {0, 14}), "UpgradeSquad");

    // Both buttons stand above the advertising banner (the screen's bottom 160 units) and below the squad.
    auto& evolve = Button<SimpleCtaButton>(content, "Evolve", sprites, "button_green", {660, 215}, {0, -445});
    // This is the button's own plate, the image the view turns grey when evolving is not possible.
    auto& evolveImage = *evolve.Owner().GetComponent<qv::ui::Image>();
    auto& video = Picture(evolve.Owner(), "VideoIcon", sprites, "icon_play_video", {110, 110}, {-210, 12});
    Localized(Label(evolve.Owner(), "Label", "EVOLVE", 86, {400, 120}, {66, 12}), "Evolve");

    // The top edge is at -580, 27.5 units below the evolve button. The lower edge at -750 stays
    // 210 units above the content's bottom at -960, clear of the 160 units kept free there.
    auto& fight = Button<SimpleButton>(content, "Fight", sprites, "button_red", {500, 170}, {0, -665});
    Picture(fight.Owner(), "Icon", sprites, "icon_sword", {96, 96}, {-158, 10});
    Localized(Label(fight.Owner(), "Label", "FIGHT!", 74, {300, 106}, {45, 10}), "Fight");

    auto& view = frame.Root->AddComponent<MonstersUpgradePopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts({&fight, &evolve, &evolveImage, &video.Owner()});
    return view;
}

}  // namespace Game
