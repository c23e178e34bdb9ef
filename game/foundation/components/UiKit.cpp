/*
 * Builds interface objects in code, each helper adding a child to a given parent and returning the
 * component the caller goes on to adjust. Element does the placing for Picture and Label, and
 * Button joins those two under a TextButton. Sprites are looked up by name in one library that is
 * created on first use and dropped by a process reset. PopIn works on an existing object instead,
 * adding tweens for its scale and alpha.
 */
#include "game/foundation/components/UiKit.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/animation/TweenCanvasAlpha.h"
#include "framework/animation/TweenGroup.h"
#include "framework/animation/TweenScale.h"
#include "game/foundation/components/TextButton.h"

#include <cmath>
#include <memory>

namespace Game::UiKit {

namespace {
// A static inside a function is built on the first call, so the order in which files initialise
// their globals does not matter.
std::unique_ptr<qv::ui::SpriteLibrary>& Library() {
    static std::unique_ptr<qv::ui::SpriteLibrary> library;
    return library;
}
// The reset only empties the pointer, and the next Sprites() call makes a new library. A reference
// to the old one must not be kept across a reset.
const int kReset = qv::ProcessState::AddReset("interface kit sprites", [] { Library().reset(); });
}  // namespace

// Undoes the sRGB curve for each channel: 0x80 is 0.502 as stored and about 0.216 in linear light.
// Values up to 0.04045 use the straight part of the curve near black. Alpha is not converted.
qv::Vec4 Hex(uint32_t rgb, float alpha) {
    auto channel = [](uint32_t v) {
        const float c = static_cast<float>(v) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {channel((rgb >> 16) & 255), channel((rgb >> 8) & 255), channel(rgb & 255), alpha};
}

qv::ui::SpriteLibrary& Sprites() {
    (void)kReset;
    if (!Library()) Library() = std::make_unique<qv::ui::SpriteLibrary>();
    return *Library();
}

qv::ui::Canvas& MakeCanvas(qv::Scene& scene, const std::string& name, int layer, qv::GameObject* parent) {
    qv::GameObject& root = scene.CreateObject(name, parent);
    auto& canvas = root.AddComponent<qv::ui::Canvas>();
    canvas.SetLayer(layer);
    // Half width, half height: a landscape window keeps elements apart instead of scaling them by its width.
    canvas.SetMatch(0.5f);
    // Filling its parent: a canvas nested in another covers the whole screen too.
    root.AddComponent<qv::ui::RectTransform>().Stretch();
    return canvas;
}

qv::ui::RectTransform& Stretch(qv::GameObject& parent, const std::string& name) {
    auto& rt = parent.CreateChild(name).AddComponent<qv::ui::RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    // The anchors already span the parent, so a zero delta adds no margin and the child follows
    // the parent's size.
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return rt;
}

qv::ui::RectTransform& Element(qv::GameObject& parent, const std::string& name, qv::Vec2 anchor, qv::Vec2 pivot, qv::Vec2 size,
                               qv::Vec2 position) {
    auto& rt = parent.CreateChild(name).AddComponent<qv::ui::RectTransform>();
    // Both anchors are the same point, so the size delta is the element's full size whatever the
    // parent measures.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

qv::ui::Image& Picture(qv::GameObject& parent, const std::string& name, const std::string& sprite, qv::Vec2 anchor, qv::Vec2 pivot,
                       qv::Vec2 size, qv::Vec2 position) {
    auto& image = Element(parent, name, anchor, pivot, size, position).Owner().AddComponent<qv::ui::Image>();
    image.SetSprite(Sprites().Get(sprite));
    // Read after SetSprite, as the borders belong to the new sprite. A sliced image has to stretch
    // freely to the given size, so its aspect is not kept.
    const bool sliced = image.GetSprite().HasBorder();
    image.SetType(sliced ? qv::ui::Image::Type::Sliced : qv::ui::Image::Type::Simple);
    image.SetPreserveAspect(!sliced);
    // Decoration must not take presses meant for what lies behind it; Button and BuildSwitcher
    // turn hits back on for their own picture.
    image.SetRaycastTarget(false);
    return image;
}

qv::ui::Text& Label(qv::GameObject& parent, const std::string& name, const std::string& text, float size, qv::Vec2 areaSize,
                    qv::Vec2 position) {
    auto& label = Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, areaSize, position).Owner().AddComponent<qv::ui::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(kWhite);
    // The outline grows with the type: size 60 gets 7.2 units.
    label.SetOutline(kOutline, size * 0.12f);
    label.SetAlignment(qv::ui::Text::HAlign::Center, qv::ui::Text::VAlign::Middle);
    label.SetRaycastTarget(false);
    return label;
}

TextButton& Button(qv::GameObject& parent, const std::string& name, const std::string& sprite, qv::Vec2 size, qv::Vec2 position,
                   const std::string& caption, float captionSize) {
    qv::ui::Image& face = Picture(parent, name, sprite, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    face.SetRaycastTarget(true);
    qv::GameObject& object = face.Owner();
    // The lip takes the bottom tenth of a kit button: the caption centres on the face above it.
    qv::ui::Text& label = Label(object, "Label", caption, captionSize, {size.x - 40, size.y * 0.7f}, {0, size.y * 0.05f});
    auto& button = object.AddComponent<TextButton>();
    button.SetBackground(&face);
    button.SetParts({object.GetComponent<qv::ui::RectTransform>(), &label, 0, 0});
    // Without this, a later SetText would resize the button to its caption and move the label.
    button.SetLayoutEnabled(false);
    return button;
}

Zelmo::Tween& PopIn(qv::GameObject& target, float seconds) {
    auto* group = target.GetComponent<qv::ui::CanvasGroup>();
    // An existing group is reused, so the fade acts on the one the object already has.
    if (!group) group = &target.AddComponent<qv::ui::CanvasGroup>();
    auto& scale = target.AddComponent<Zelmo::TweenScale>();
    scale.SetTarget(target);
    scale.SetValue({0.6f, 1});
    scale.SetTimings({seconds, 0});
    scale.SetEasing(Zelmo::EasingType::SlowBackOut);
    auto& alpha = target.AddComponent<Zelmo::TweenCanvasAlpha>();
    alpha.SetTarget(*group);
    alpha.SetValue({0, 1});
    // The fade takes 60 % of the time, 0.18 of 0.3 seconds, so the view is opaque before the scale
    // settles.
    alpha.SetTimings({seconds * 0.6f, 0});
    // Each call adds another set of tweens to the target, so keep the returned one and replay it.
    auto& both = target.AddComponent<Zelmo::TweenGroup>();
    both.SetTweens({&scale, &alpha});
    return both;
}

}  // namespace Game::UiKit
