#include "game/ui/popups/MonstersUpgradePopupLayout.h"

#include "engine/ui/UiLayer.h"
#include "framework/animation/TweenImageAlpha.h"
#include "game/ui/popups/PopupKit.h"

namespace Game {

MonstersUpgradePopupView& BuildMonstersUpgradePopupView(qv::Scene& scene, qv::GameObject* parent,
                                                        qv::ui::SpriteLibrary& sprites) {
    using namespace PopupKit;
    PopupFrame frame = BuildPopupFrame(scene, parent, "MonstersUpgradePopup", qv::ui::UiLayer::Popup(0), {1080, 1920});
    qv::GameObject& content = *frame.Content;
    // The squad stands in the middle of the screen: dim it only a little.
    for (auto* dim : content.GetComponents<Zelmo::TweenImageAlpha>()) dim->SetValue({0, 0.25f});

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_green", {1000, 240}, {0, 760});
    Localized(Label(ribbon.Owner(), "Title", "UPGRADE YOUR SQUAD", 80, {700, 150}, {0, 14}), "UpgradeSquad");

    auto& evolve = Button<SimpleCtaButton>(content, "Evolve", sprites, "button_green", {700, 240}, {0, -500});
    auto& evolveImage = *evolve.Owner().GetComponent<qv::ui::Image>();
    auto& video = Picture(evolve.Owner(), "VideoIcon", sprites, "icon_play_video", {120, 120}, {-220, 14});
    Localized(Label(evolve.Owner(), "Label", "EVOLVE", 92, {420, 130}, {70, 14}), "Evolve");

    auto& fight = Button<SimpleButton>(content, "Fight", sprites, "button_red", {560, 200}, {0, -760});
    Picture(fight.Owner(), "Icon", sprites, "icon_sword", {110, 110}, {-175, 12});
    Localized(Label(fight.Owner(), "Label", "FIGHT!", 84, {340, 120}, {50, 12}), "Fight");

    auto& view = frame.Root->AddComponent<MonstersUpgradePopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts({&fight, &evolve, &evolveImage, &video.Owner()});
    return view;
}

}  // namespace Game
