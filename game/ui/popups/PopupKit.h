#pragma once
// The parts every popup and start-screen widget is made of: one palette, anchored elements, pictures from
// the sprite kit, heavy outlined labels, buttons with a lip, and the frame a popup sits in.
//
//     qv::ui::SpriteLibrary sprites;
//     PopupFrame frame = BuildPopupFrame(scene, parent, "WinPopup", qv::ui::UiLayer::Popup(0));
//     auto& title = PopupKit::Label(*frame.Content, "Title", "LEVEL 3", 110, {900, 160}, {0, 640});
//     auto& claim = PopupKit::Button<Game::RewardsButton>(*frame.Content, "Claim", sprites, "button_blue",
//                                                         {420, 150}, {0, -700}, "CLAIM", 58);
//
// Sizes and positions are reference units (1080 x 1920), positions from the parent's centre unless an anchor
// says otherwise. Every builder parents what it makes and returns a reference to it; the scene owns it all.
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "framework/animation/TweenGroup.h"
#include "game/foundation/components/TextButton.h"

#include <type_traits>

#include <string>

namespace Game {

class FitInside;

namespace PopupKit {

/// The kit's palette (straight RGBA).
inline constexpr qv::Vec4 Outline{0.141f, 0.078f, 0.275f, 1};  // #241446
inline constexpr qv::Vec4 White{1, 1, 1, 1};
inline constexpr qv::Vec4 Gold{1.0f, 0.824f, 0.247f, 1};  // #FFD23F
inline constexpr qv::Vec4 Cream{1.0f, 0.957f, 0.85f, 1};
/// The dimmed backdrop behind an open popup.
inline constexpr qv::Vec4 Backdrop{0.09f, 0.05f, 0.2f, 0.72f};

/// A child element with one anchor point.
qv::ui::RectTransform& Element(qv::GameObject& parent, const std::string& name, qv::Vec2 anchor, qv::Vec2 size,
                               qv::Vec2 position, qv::Vec2 pivot = {0.5f, 0.5f});
/// A child element that fills its parent.
qv::ui::RectTransform& Stretched(qv::GameObject& parent, const std::string& name);
/// A sprite of the kit, sliced when the kit gives it borders; takes no hits unless told to.
qv::ui::Image& Picture(qv::GameObject& parent, const std::string& name, qv::ui::SpriteLibrary& sprites,
                       const std::string& sprite, qv::Vec2 size, qv::Vec2 position, qv::Vec2 anchor = {0.5f, 0.5f});
/// Heavy white type with the kit's outline (12 % of the size), centred in its area; takes no hits.
qv::ui::Text& Label(qv::GameObject& parent, const std::string& name, const std::string& text, float size,
                    qv::Vec2 area, qv::Vec2 position = {0, 0}, qv::Vec4 color = White);

/// The body of a button: its sprite, which takes the hits, and a label raised above the lip (none when the
/// caption is empty).
struct ButtonBody {
    qv::ui::RectTransform* Rect = nullptr;
    qv::ui::Image* Background = nullptr;
    qv::ui::Text* Caption = nullptr;
};
ButtonBody MakeButtonBody(qv::GameObject& parent, const std::string& name, qv::ui::SpriteLibrary& sprites,
                          const std::string& sprite, qv::Vec2 size, qv::Vec2 position, const std::string& caption,
                          float captionSize);

/// Marks a label with its text id: the localisation service replaces the authored English with the
/// player's language (in capitals) when it starts.
qv::ui::Text& Localized(qv::ui::Text& label, const std::string& id);

/// The caption that MakeButtonBody made under a button, or null.
qv::ui::Text* ButtonLabel(qv::GameObject& button);

/// A button of type B (a SimpleButton) on a body. A text button gets its parts with `margin` units either
/// side of the label; pass a negative margin to keep the authored width.
template <class B>
B& Button(qv::GameObject& parent, const std::string& name, qv::ui::SpriteLibrary& sprites, const std::string& sprite,
          qv::Vec2 size, qv::Vec2 position, const std::string& caption = {}, float captionSize = 72,
          int margin = -1) {
    ButtonBody body = MakeButtonBody(parent, name, sprites, sprite, size, position, caption, captionSize);
    B& button = body.Rect->Owner().AddComponent<B>();
    button.SetBackground(body.Background);
    if constexpr (std::is_base_of_v<TextButton, B>) {
        button.SetParts({body.Rect, body.Caption, margin < 0 ? 0 : margin, margin < 0 ? 0 : margin});
        button.SetLayoutEnabled(margin >= 0);
    }
    return button;
}

}  // namespace PopupKit

/// The objects of one popup: its canvas root (the view goes here, inactive until shown), the blocker that
/// stops touches reaching what lies below, and the content that fits the safe area and springs in.
struct PopupFrame {
    qv::GameObject* Root = nullptr;
    qv::ui::Image* Blocker = nullptr;
    /// Reference-sized (1080 x 1920) panel area, scaled down to fit a short or wide screen's safe area.
    qv::GameObject* Content = nullptr;
    /// On Content: the alpha and interactivity of everything but the blocker.
    qv::ui::CanvasGroup* Group = nullptr;
    /// On Content: pops it in (scale 0.7 to 1, slow back-out) and fades it in, 0.35 s unscaled.
    Zelmo::TweenGroup* ShowTween = nullptr;
    /// Content's parent, which keeps the panel whole and clear of the advertising banner.
    FitInside* Fit = nullptr;
};

/// Builds the frame under `parent` (a top-level object when null), drawn at interface layer `layer`
/// (qv::ui::UiLayer::Popup(n) for popups: a higher n opens over a lower one). `contentSize` is the panel area
/// in reference units that must stay whole; the root starts inactive.
PopupFrame BuildPopupFrame(qv::Scene& scene, qv::GameObject* parent, const std::string& name, int layer,
                           qv::Vec2 contentSize = {1080, 1920});

}  // namespace Game
