#include "game/ui/popups/FailPopupLayout.h"

#include "engine/ui/UiLayer.h"
#include "game/ui/popups/PopupKit.h"

namespace Game {

FailPopupView& BuildFailPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    using namespace PopupKit;
    PopupFrame frame = BuildPopupFrame(scene, parent, "FailPopup", qv::ui::UiLayer::Popup(0), {1080, 1400});
    qv::GameObject& content = *frame.Content;

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_red", {1000, 240}, {0, 460});
    Localized(Label(ribbon.Owner(), "Title", "LEVEL FAILED", 96, {680, 150}, {0, 14}), "LevelFailed");
    auto& heart = Picture(content, "Heart", sprites, "icon_heart", {380, 380}, {0, 60});
    // A lost heart: drained of colour, lifted so it reads as pale rather than muddy.
    heart.SetGrayscale(1);
    heart.SetBrightness(1.2f);
    auto& caption = Localized(Label(content, "Caption", "TRY AGAIN", 110, {1000, 170}, {0, -380}), "TryAgain");

    // The blocker is the screen button: a tap anywhere restarts.
    frame.Blocker->Owner().SetName("Retry");
    auto& screen = frame.Blocker->Owner().AddComponent<SimpleButton>();
    screen.SetAnimation(false);
    screen.SetBackground(frame.Blocker);

    auto& view = frame.Root->AddComponent<FailPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetParts(&caption.Owner(), &screen);
    return view;
}

}  // namespace Game
