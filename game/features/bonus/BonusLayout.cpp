#include "game/features/bonus/BonusLayout.h"

#include "engine/ui/UiLayer.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/RotatableImage.h"

namespace Game {

using namespace PopupKit;

BonusPopupView& BuildBonusPopupView(qv::Scene& scene, qv::GameObject* popups, qv::ui::SpriteLibrary& sprites) {
    PopupFrame frame = BuildPopupFrame(scene, popups, "BonusPopup", qv::ui::UiLayer::Popup(0), {1080, 1500});
    qv::GameObject& content = *frame.Content;

    auto& rays = Element(content, "Rays", {0.5f, 0.5f}, {1150, 1150}, {0, 160});
    auto& raysImage = rays.Owner().AddComponent<RotatableImage>();
    raysImage.SetSprite(sprites.Get("burst"));
    raysImage.SetColor({1, 1, 1, 0.6f});
    raysImage.SetRaycastTarget(false);
    rays.Owner().AddComponent<AutoRotationComponent>().RotationSpeed = 10;

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_green", {1000, 240}, {0, 620});
    Localized(Label(ribbon.Owner(), "Title", "BONUS LEVEL", 96, {700, 150}, {0, 14}), "BonusLevel");
    Picture(content, "Chest", sprites, "reward_chest", {520, 488}, {0, 160});
    // The popup has no panel: a dark band keeps the hint readable over the start screen's own words, and the
    // hint takes two lines there rather than shrinking to fit one.
    Picture(content, "HintBack", sprites, "balance_back", {980, 190}, {0, -210});
    auto& hint = Label(content, "Hint", "Watch a video to play the bonus level and open its chest!", 54, {900, 170},
                       {0, -210}, Cream);
    hint.SetWrap(true);
    hint.SetBestFit(true, 30);
    Localized(hint, "BonusHint");

    // Yellow is a video reward.
    auto& play = Button<Game::CtaButton>(content, "PlayVideo", sprites, "button_yellow", {600, 210}, {0, -440}, "PLAY", 84);
    Localized(*ButtonLabel(play.Owner()), "Play");
    // The video mark on the face's left, the caption beside it.
    Picture(play.Owner(), "VideoIcon", sprites, "icon_play_video", {104, 104}, {-600.0f / 2 + 95, 12});
    if (auto* label = ButtonLabel(play.Owner()))
        label->Owner().GetComponent<qv::ui::RectTransform>()->SetAnchoredPosition({55, label->Owner().GetComponent<qv::ui::RectTransform>()->AnchoredPosition().y});

    auto& skip = Button<SimpleButton>(content, "Skip", sprites, "button_blue", {380, 130}, {0, -640}, "SKIP", 56);
    Localized(*ButtonLabel(skip.Owner()), "Skip");

    auto& view = frame.Root->AddComponent<BonusPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts(&play, &skip);
    return view;
}

}  // namespace Game
