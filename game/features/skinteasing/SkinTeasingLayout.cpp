/*
 * Builds the feature's two scene objects in code and hands back pointers to their views. Each
 * builder creates the objects first and gives them to the view through SetParts last, because the
 * view works only with the parts it receives there. The scene keeps the objects; the returned
 * struct owns nothing.
 */
#include "game/features/skinteasing/SkinTeasingLayout.h"

#include "engine/physics/Collider.h"
#include "engine/ui/UiLayer.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/RotatableImage.h"

namespace Game {

namespace {

// Without a world object the stand becomes an object of the scene itself. The trigger sits on the
// root and the hat goes into a child container, so spinning or shrinking the hat leaves the
// trigger as it is.
SkinTeasingView& BuildStand(qv::Scene& scene, qv::GameObject* world) {
    qv::GameObject& root = world ? world->CreateChild("SkinTeasing") : scene.CreateObject("SkinTeasing");
    // Wide enough that a hero running beside the hat's lane still brushes it.
    auto& trigger = root.AddComponent<qv::SphereCollider>(1.1f);
    trigger.SetTrigger(true);
    // With radius 1.1 around a centre 0.9 up, the sphere spans heights from -0.2 to 2.0 and
    // reaches about 0.63 sideways at height 0.
    trigger.SetCenter({0, 0.9f, 0});
    qv::GameObject& container = root.CreateChild("Container");
    auto& view = root.AddComponent<SkinTeasingView>();
    view.SetParts(&container, &trigger);
    // Stays off until the controller has built a hat copy in the container.
    root.SetActive(false);
    return view;
}

SkinTeasingPopupView& BuildPopup(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    using namespace PopupKit;
    PopupFrame frame = BuildPopupFrame(scene, parent, "SkinTeasingPopup", qv::ui::UiLayer::Popup(0), {1080, 1500});
    qv::GameObject& content = *frame.Content;

    auto& ribbon = Picture(content, "Ribbon", sprites, "ribbon_green", {1000, 240}, {0, 560});
    Localized(Label(ribbon.Owner(), "Title", "NEW HAT!", 96, {680, 150}, {0, 14}), "NewHat");

    auto& raysRect = Element(content, "Rays", {0.5f, 0.5f}, {900, 900}, {0, 150});
    auto& rays = raysRect.Owner().AddComponent<RotatableImage>();
    rays.SetSprite(sprites.Get("burst"));
    rays.SetColor({1, 0.93f, 0.6f, 0.55f});
    // The rays are decoration and must not take taps meant for the buttons.
    rays.SetRaycastTarget(false);
    raysRect.Owner().AddComponent<AutoRotationComponent>().RotationSpeed = -25;
    auto& hat = Picture(content, "Hat", sprites, "icon_hat", {460, 460}, {0, 150});

    Localized(Label(content, "Question", "Like your new look?", 62, {900, 100}, {0, -180}, Cream), "LikeYourHat");

    auto& keep = Button<CtaButton>(content, "KeepHat", sprites, "button_yellow", {620, 230}, {0, -370}, "KEEP IT", 88, 70);
    keep.SetStates(true, sprites.Get("button_yellow"), sprites.Get("button_yellow"), sprites.Get("button_grey"));
    Localized(*ButtonLabel(keep.Owner()), "KeepHat");
    auto& video = Picture(keep.Owner(), "VideoIcon", sprites, "icon_play_video", {120, 120}, {0, 12}, {0, 0.5f});
    keep.SetIcon({video.Owner().GetComponent<qv::ui::RectTransform>(), 20});

    auto& cancelRect = Element(content, "NoThanks", {0.5f, 0.5f}, {520, 140}, {0, -600});
    auto& cancelHit = cancelRect.Owner().AddComponent<qv::ui::Image>();
    // Fully transparent but still a raycast target: it makes the whole 520 by 140 area around the
    // label react to taps, with no button picture to see.
    cancelHit.SetColor({1, 1, 1, 0});
    cancelHit.SetRaycastTarget(true);
    auto& cancelLabel = Localized(Label(cancelRect.Owner(), "Label", "NO, THANKS", 64, {520, 120}, {0, 0}, Cream), "NoThanks");
    auto& cancel = cancelRect.Owner().AddComponent<TextButton>();
    cancel.SetParts({&cancelRect, &cancelLabel, 0, 0});
    cancel.SetLayoutEnabled(false);

    auto& view = frame.Root->AddComponent<SkinTeasingPopupView>();
    view.SetCanvasGroup(frame.Group);
    view.SetShowTween(frame.ShowTween);
    // Handing over the cancel button here also connects its click to the view's signal.
    view.SetParts(&hat, &keep, &cancel);
    return view;
}

}  // namespace

SkinTeasingViews BuildSkinTeasingViews(qv::Scene& scene, qv::GameObject* world, qv::GameObject* popups,
                                       qv::ui::SpriteLibrary& sprites) {
    return {&BuildStand(scene, world), &BuildPopup(scene, popups, sprites)};
}

}  // namespace Game
