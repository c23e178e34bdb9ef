/*
 * Supplies the building blocks that popup layouts are made of, and the frame they stand in.
 * Element creates an anchored rectangle; Picture and Label add an image or a text to one, and
 * MakeButtonBody combines the two. BuildPopupFrame nests a full-screen blocker and a safe area
 * holding the fitted content, then groups the three show tweens. Pictures and labels ignore
 * touches unless a caller turns raycasts on, so decoration does not block the buttons below it.
 */
#include "game/ui/popups/PopupKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiLayer.h"
#include "framework/animation/TweenCanvasAlpha.h"
#include "framework/animation/TweenImageAlpha.h"
#include "framework/animation/TweenScale.h"
#include "game/services/localization/LocalizedTextView.h"
#include "game/ui/popups/FitInside.h"

namespace Game {

namespace PopupKit {

qv::ui::RectTransform& Element(qv::GameObject& parent, const std::string& name, qv::Vec2 anchor, qv::Vec2 size,
                               qv::Vec2 position, qv::Vec2 pivot) {
    auto& rect = parent.CreateChild(name).AddComponent<qv::ui::RectTransform>();
    // Both anchors are the same point, so the size delta is the element's real size and does not
    // follow the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

qv::ui::RectTransform& Stretched(qv::GameObject& parent, const std::string& name) {
    auto& rect = parent.CreateChild(name).AddComponent<qv::ui::RectTransform>();
    rect.Stretch();
    return rect;
}

qv::ui::Image& Picture(qv::GameObject& parent, const std::string& name, qv::ui::SpriteLibrary& sprites,
                       const std::string& sprite, qv::Vec2 size, qv::Vec2 position, qv::Vec2 anchor) {
    auto& image = Element(parent, name, anchor, size, position).Owner().AddComponent<qv::ui::Image>();
    image.SetSprite(sprites.Get(sprite));
    // The sprite has to be set before this test. One with a border is sliced and fills the given
    // size; one without keeps its proportions inside it, so a caller that wants it stretched must
    // turn that off afterwards.
    const bool sliced = image.GetSprite().HasBorder();
    image.SetType(sliced ? qv::ui::Image::Type::Sliced : qv::ui::Image::Type::Simple);
    image.SetPreserveAspect(!sliced);
    image.SetRaycastTarget(false);
    return image;
}

qv::ui::Text& Label(qv::GameObject& parent, const std::string& name, const std::string& text, float size,
                    qv::Vec2 area, qv::Vec2 position, qv::Vec4 color) {
    auto& label = Element(parent, name, {0.5f, 0.5f}, area, position).Owner().AddComponent<qv::ui::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    // Outline and smallest size follow the font size: a label of 50 gets an outline of 6 and may
    // shrink to 25 when a translation is too long for its area.
    label.SetOutline(Outline, size * 0.12f);
    label.SetAlignment(qv::ui::Text::HAlign::Center, qv::ui::Text::VAlign::Middle);
    label.SetBestFit(true, size * 0.5f);
    label.SetRaycastTarget(false);
    return label;
}

ButtonBody MakeButtonBody(qv::GameObject& parent, const std::string& name, qv::ui::SpriteLibrary& sprites,
                          const std::string& sprite, qv::Vec2 size, qv::Vec2 position, const std::string& caption,
                          float captionSize) {
    ButtonBody body;
    body.Background = &Picture(parent, name, sprites, sprite, size, position);
    body.Background->SetRaycastTarget(true);
    // Never null here, because Element put the RectTransform on the same object that Picture gave
    // the image.
    body.Rect = body.Background->Owner().GetComponent<qv::ui::RectTransform>();
    if (!caption.empty()) {
        // The face of a kit button is its upper part; the lip takes the bottom tenth.
        body.Caption = &Label(body.Rect->Owner(), "Label", caption, captionSize, {size.x - 40, size.y * 0.7f},
                              {0, size.y * 0.05f});
        // Undoes the best fit set by Label, so a button caption keeps exactly the size it was
        // given.
        body.Caption->SetBestFit(false);
    }
    return body;
}

qv::ui::Text& Localized(qv::ui::Text& label, const std::string& id) {
    label.Owner().AddComponent<LocalizedTextView>().SetId(id);
    return label;
}

// Depends on the child name "Label" that MakeButtonBody gives its caption; a button built without
// one yields null.
qv::ui::Text* ButtonLabel(qv::GameObject& button) {
    qv::GameObject* label = button.Find("Label");
    return label ? label->GetComponent<qv::ui::Text>() : nullptr;
}

}  // namespace PopupKit

PopupFrame BuildPopupFrame(qv::Scene& scene, qv::GameObject* parent, const std::string& name, int layer,
                           qv::Vec2 contentSize) {
    PopupFrame frame;
    // Without a parent the popup becomes an object of the scene itself.
    qv::GameObject& root = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    frame.Root = &root;
    auto& canvas = root.AddComponent<qv::ui::Canvas>();
    canvas.SetLayer(layer);
    // Half width, half height: portrait phones scale as by width, a wide window does not shrink the popup to
    // a strip.
    canvas.SetMatch(0.5f);
    root.AddComponent<qv::ui::RectTransform>().Stretch();

    // Created before the safe area and outside it, so the backdrop covers the screen to its edges
    // and lies behind the content. As a raycast target it keeps touches from what is under the
    // popup.
    auto& blocker = PopupKit::Stretched(root, "Blocker").Owner().AddComponent<qv::ui::Image>();
    blocker.SetColor(PopupKit::Backdrop);
    blocker.SetRaycastTarget(true);
    blocker.SetBackdrop(true);
    frame.Blocker = &blocker;

    auto& safe = PopupKit::Stretched(root, "SafeArea");
    safe.Owner().AddComponent<qv::ui::SafeArea>();
    auto& fit = PopupKit::Element(safe.Owner(), "Fit", {0.5f, 0.5f}, contentSize, {0, 0});
    frame.Fit = &fit.Owner().AddComponent<FitInside>();
    // The show tweens scale and fade this inner element, not Fit, so the blocker keeps its full
    // size during the pop and has its own alpha tween.
    auto& content = PopupKit::Stretched(fit.Owner(), "Content");
    frame.Content = &content.Owner();
    frame.Group = &content.Owner().AddComponent<qv::ui::CanvasGroup>();

    auto& pop = content.Owner().AddComponent<Zelmo::TweenScale>();
    pop.SetTarget(content.Owner());
    pop.SetValue({0.7f, 1});
    pop.SetTimings({0.35f, 0});
    pop.SetEasing(Zelmo::EasingType::SlowBackOut);
    auto& fade = content.Owner().AddComponent<Zelmo::TweenCanvasAlpha>();
    fade.SetTarget(*frame.Group);
    fade.SetValue({0, 1});
    fade.SetTimings({0.2f, 0});
    fade.SetEasing(Zelmo::EasingType::QuadOut);
    // The tween sits on the content although it drives the blocker. BuildMonstersUpgradePopupView
    // looks it up there to lighten the backdrop, so moving it would leave that popup at the full
    // dimming.
    auto& dim = content.Owner().AddComponent<Zelmo::TweenImageAlpha>();
    dim.SetTarget(blocker);
    dim.SetValue({0, PopupKit::Backdrop.a});
    dim.SetTimings({0.2f, 0});
    frame.ShowTween = &content.Owner().AddComponent<Zelmo::TweenGroup>();
    frame.ShowTween->SetTweens({&pop, &fade, &dim});

    // Callers receive an inactive root and add their view to it in that state; the popup stays
    // unseen until it is activated.
    root.SetActive(false);
    return frame;
}

}  // namespace Game
