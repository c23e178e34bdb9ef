/*
 * Assembles the video-wait popup on a frame from BuildPopupFrame. The title, spinner and cancel
 * button hang from the panel, while the view goes on the frame's root and is handed the group,
 * show tween and button it works with.
 */
#include "game/ui/popups/AdLoaderPopupLayout.h"

#include "engine/ui/UiLayer.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/RotatableImage.h"

namespace Game {

AdLoaderPopupView& BuildAdLoaderPopupView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    using namespace PopupKit;
    PopupFrame frame = BuildPopupFrame(scene, parent, "AdLoaderPopup", qv::ui::UiLayer::VideoWait, {1080, 1000});
    qv::GameObject& content = *frame.Content;

    auto& panel = Picture(content, "Panel", sprites, "panel_popup", {860, 760}, {0, 40});
    Localized(Label(panel.Owner(), "Title", "LOADING VIDEO…", 84, {720, 130}, {0, 240}), "LoadingVideo");
    auto& spinner = Element(panel.Owner(), "Spinner", {0.5f, 0.5f}, {220, 220}, {0, 20});
    auto& image = spinner.Owner().AddComponent<RotatableImage>();
    image.SetSprite(sprites.Get("loader"));
    image.SetRaycastTarget(false);
    // Neither the view nor its controller touches the spinner, so its turning rests on this
    // component alone.
    spinner.Owner().AddComponent<AutoRotationComponent>().RotationSpeed = -240;

    auto& cancel = Button<TextButton>(panel.Owner(), "Cancel", sprites, "button_red", {400, 160}, {0, -250}, "CANCEL",
                                      64);
    // The button was made with its caption, so that label is fetched back from the button's object
    // to be tied to its text key.
    Localized(*ButtonLabel(cancel.Owner()), "Cancel");

    auto& view = frame.Root->AddComponent<AdLoaderPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    view.SetCancelButton(&cancel);
    return view;
}

}  // namespace Game
