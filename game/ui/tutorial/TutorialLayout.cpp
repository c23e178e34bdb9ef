#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayer.h"
#include "framework/animation/TweenCanvasAlpha.h"
#include "game/foundation/components/UiKit.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/tutorial/FocusedTutorialView.h"
#include "game/ui/tutorial/TutorialView.h"

namespace Game {

namespace {

// Reference units. The hand picture points up, its fingertip a little left of its middle, at the top.
constexpr qv::Vec2 kHand{150, 163};
constexpr qv::Vec2 kFingertip{-12, 78};

}  // namespace

TutorialView& BuildTutorialView(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites) {
    using namespace PopupKit;
    auto& root = Stretched(parent, "Tutorial");
    auto& group = root.Owner().AddComponent<qv::ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    TutorialView::Parts parts;
    parts.CanvasGroup = &group;

    // Over the start prompt: the finger slides sideways as the run is steered.
    auto& moving = Element(root.Owner(), "Moving", {0.5f, 0.5f}, {600, 180}, {0, 0});
    auto& movingHand = Element(moving.Owner(), "Hand", {0.5f, 0.5f}, kHand, {0, 0});
    Picture(movingHand.Owner(), "Picture", sprites, "icon_hand", kHand, {0, 0});
    parts.MovingTutorial = &moving.Owner();
    parts.MovingHandTransform = &movingHand;
    parts.MovingSpeed = 2.6f;
    parts.MovingAmplitude = 230;
    moving.Owner().SetActive(false);

    // Below the middle, left of the power bar: a finger pressing a point over and over.
    auto& tapping = Element(root.Owner(), "Tapping", {0.5f, 0.5f}, {300, 300}, {-40, -330});
    auto& point = Picture(tapping.Owner(), "Point", sprites, "ring", {130, 130}, {0, 0});
    point.SetColor(UiKit::UiColor(0xFFD23F));
    auto& tappingSpot = Element(tapping.Owner(), "HandSpot", {0.5f, 0.5f}, kHand, -kFingertip);
    auto& tappingHand = Element(tappingSpot.Owner(), "Hand", {0.5f, 0.5f}, kHand, {0, 0});
    Picture(tappingHand.Owner(), "Picture", sprites, "icon_hand", kHand, {0, 0});
    parts.TappingTutorial = &tapping.Owner();
    parts.TappingHandTransform = &tappingHand;
    parts.TappingPointTransform = point.Owner().GetComponent<qv::ui::RectTransform>();
    parts.TappingSpeed = 12;
    parts.TappingFingerAmplitude = 36;
    parts.TappingPointAmplitude = 0.18f;
    tapping.Owner().SetActive(false);

    auto& view = root.Owner().AddComponent<TutorialView>();
    view.SetParts(parts);
    root.Owner().SetActive(false);
    return view;
}

FocusedTutorialView& BuildFocusedTutorialView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites) {
    using namespace PopupKit;
    // A canvas of its own over the popups and the gems balance: the focused button is lifted above them all.
    qv::ui::Canvas& canvas = UiKit::MakeCanvas(scene, "FocusedTutorial", qv::ui::UiLayer::TutorialFocus, parent);
    auto& root = Stretched(canvas.Owner(), "Overlay");
    auto& group = root.Owner().AddComponent<qv::ui::CanvasGroup>();
    auto& dim = Stretched(root.Owner(), "Dim").Owner().AddComponent<qv::ui::Image>();
    dim.SetColor({Backdrop.r, Backdrop.g, Backdrop.b, 0.6f});
    // Takes every touch but the focused button's.
    dim.SetRaycastTarget(true);

    auto& container = Stretched(root.Owner(), "Container");
    auto& handRoot = Element(root.Owner(), "Hand", {0.5f, 0.5f}, kHand, {0, 0});
    auto& handPicture = Element(handRoot.Owner(), "Bob", {0.5f, 0.5f}, kHand, {0, 0});
    Picture(handPicture.Owner(), "Picture", sprites, "icon_hand", kHand, {0, 0});

    auto& view = root.Owner().AddComponent<FocusedTutorialView>();
    view.SetParts(&container, &handRoot, &handPicture);
    view.SetCanvasGroup(&group);
    // A fade only: a scale would move the lifted button off its place.
    auto& fade = root.Owner().AddComponent<Zelmo::TweenCanvasAlpha>();
    fade.SetTarget(group);
    fade.SetValue({0, 1});
    fade.SetTimings({0.3f, 0});
    view.SetShowTween(&fade);
    view.HideImmediately();
    return view;
}

}  // namespace Game
