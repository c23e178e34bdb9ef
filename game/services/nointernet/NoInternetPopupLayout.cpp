/*
 * Builds the no-connection popup in code as a tree of objects: a full-screen scrim, and beside it
 * a content branch holding the panel, whose children are the title, icon, body text and retry
 * button. The helpers build on each other: Element makes a child with its rect, Picture and Label
 * add an image or a text to that child, and Localize attaches an id to a finished label. The build
 * function hands the view the three parts it drives, a canvas group, a button and a tween, and
 * returns it with its root inactive.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayer.h"
#include "framework/animation/Easing.h"
#include "game/foundation/components/UiKit.h"
#include "framework/animation/TweenScale.h"
#include "game/services/localization/LocalizedTextView.h"
#include "game/services/nointernet/NoInternetPopupView.h"

namespace Game {

namespace {

// The kit's palette: dark violet outlines and scrim, white type, a cream body.
const qv::Vec4 kOutline{0.141f, 0.078f, 0.275f, 1};
const qv::Vec4 kScrim{0.08f, 0.04f, 0.16f, 0.72f};
const qv::Vec4 kWhite{1, 1, 1, 1};
const qv::Vec4 kBodyText{0.93f, 0.90f, 1.0f, 1};

// Both anchors sit on one point, so the size delta is the element's full size and the position is
// the offset of its centre from that point. The icon, 280 high at y 150, spans 10 to 290 from the
// panel's centre.
qv::ui::RectTransform& Element(qv::GameObject& parent, const char* name, qv::Vec2 anchor, qv::Vec2 size, qv::Vec2 position) {
    auto& rect = parent.CreateChild(name).AddComponent<qv::ui::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The sprite must be set before the type, because its border decides: with one the image is sliced
// and stretches to the size, without one it is drawn whole in its own proportions. Touches are off
// here; a caller that wants them turns them on through the returned image.
qv::ui::Image& Picture(qv::GameObject& parent, const char* name, qv::ui::SpriteLibrary& sprites, const char* sprite,
                       qv::Vec2 anchor, qv::Vec2 size, qv::Vec2 position) {
    auto& image = Element(parent, name, anchor, size, position).Owner().AddComponent<qv::ui::Image>();
    image.SetSprite(sprites.Get(sprite));
    image.SetType(image.GetSprite().HasBorder() ? qv::ui::Image::Type::Sliced : qv::ui::Image::Type::Simple);
    image.SetPreserveAspect(!image.GetSprite().HasBorder());
    image.SetRaycastTarget(false);
    return image;
}

// Best fit gets 60% of the asked size as its lower limit, so a long translation can shrink to fit
// its area: the title asks for 86 and may go down to 51.6.
qv::ui::Text& Label(qv::GameObject& parent, const char* name, const char* text, float size, qv::Vec2 area,
                    qv::Vec2 position, qv::Vec4 colour, float outline) {
    auto& label = Element(parent, name, {0.5f, 0.5f}, area, position).Owner().AddComponent<qv::ui::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(colour);
    if (outline > 0) label.SetOutline(kOutline, outline);
    label.SetAlignment(qv::ui::Text::HAlign::Center, qv::ui::Text::VAlign::Middle);
    label.SetBestFit(true, size * 0.6f);
    label.SetRaycastTarget(false);
    return label;
}

// The caller picks the component, since the body text uses another one than the title and button
// label; it only has to offer SetId.
template <class View>
void Localize(qv::ui::Text& label, const char* id) {
    label.Owner().AddComponent<View>().SetId(id);
}

}  // namespace

NoInternetPopupView& BuildNoInternetPopupView(qv::Scene& scene, qv::GameObject* parent) {
    qv::ui::SpriteLibrary& sprites = Game::UiKit::Sprites();
    // Without a parent the root stands alone in the scene and gets a canvas of its own below; with
    // one it relies on the canvas above it.
    qv::GameObject& root = parent ? parent->CreateChild("NoInternetPopup") : scene.CreateObject("NoInternetPopup");
    if (!parent) {
        auto& canvas = root.AddComponent<qv::ui::Canvas>();
        canvas.SetLayer(qv::ui::UiLayer::Popup(0));
        canvas.SetMatch(0.5f);
    }
    root.SetActive(false);  // popups start hidden; the manager shows them
    root.AddComponent<qv::ui::RectTransform>().Stretch();
    auto& view = root.AddComponent<NoInternetPopupView>();

    // Outside the content's group, so it blocks touches to the game from the first frame of the spring-in.
    auto& blocker = root.CreateChild("Blocker").AddComponent<qv::ui::RectTransform>();
    blocker.Stretch();
    auto& scrim = blocker.Owner().AddComponent<qv::ui::Image>();
    scrim.SetColor(kScrim);
    scrim.SetRaycastTarget(true);

    auto& content = root.CreateChild("Content").AddComponent<qv::ui::RectTransform>();
    content.Stretch();
    auto& group = content.Owner().AddComponent<qv::ui::CanvasGroup>();
    view.SetCanvasGroup(&group);

    // The children are placed from the panel's centre, so moving or resizing the panel carries
    // them along without touching their numbers.
    auto& panel = Picture(content.Owner(), "Panel", sprites, "panel_popup", {0.5f, 0.5f}, {900, 1000}, {0, 40});
    panel.SetRaycastTarget(true);  // taps on the panel go nowhere, not through to the game
    qv::GameObject& box = panel.Owner();

    Localize<LocalizedTextView>(Label(box, "Title", "NO CONNECTION", 86, {780, 130}, {0, 380}, kWhite, 10),
                                "NoInternetTitle");
    Picture(box, "Icon", sprites, "icon_no_internet", {0.5f, 0.5f}, {280, 280}, {0, 150});
    auto& body = Label(box, "Body", "Check your internet connection\nand try again.", 50, {760, 190}, {0, -100},
                       kBodyText, 5);
    body.SetWrap(true);
    Localize<LegacyLocalizedTextView>(body, "NoInternetBody");

    auto& button = Picture(box, "Retry", sprites, "button_green", {0.5f, 0.5f}, {560, 190}, {0, -340});
    // Picture switched touches off; the button's image has to take them again or the clicks would
    // land on the panel behind it.
    button.SetRaycastTarget(true);
    auto& retry = button.Owner().AddComponent<SimpleButton>();
    retry.SetBackground(&button);
    Localize<LocalizedTextView>(Label(button.Owner(), "Label", "RETRY", 84, {480, 140}, {0, 12}, kWhite, 10), "Retry");
    view.SetRetryButton(&retry);

    // Springs in from a smaller panel; played backwards it shrinks away.
    auto& popIn = box.AddComponent<Zelmo::TweenScale>();
    popIn.SetTarget(box);
    popIn.SetValue({0.6f, 1.0f});
    popIn.SetTimings({0.35f, 0});
    popIn.SetEasing(Zelmo::EasingType::SlowBackOut);
    view.SetShowTween(&popIn);

    return view;
}

}  // namespace Game
