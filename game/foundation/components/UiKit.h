#pragma once
// The interface kit's building blocks: elements, sprites and outlined type in one palette, so every view of
// the game is built alike. Sizes are reference units of the 1080 x 1920 canvas.
//
//     qv::ui::Canvas& canvas = Game::UiKit::MakeCanvas(scene, "Hud", qv::ui::UiLayer::HeadsUp);
//     auto& panel = Game::UiKit::Picture(canvas.Owner(), "Balance", "balance_back", {1, 1}, {1, 1}, {330, 110}, {-40, -90});
//     Game::UiKit::Label(panel.Owner(), "Value", "1,250", 60, {220, 100}, {40, 4});
//
// Sprites come from one shared library over the assets folder's sprites/ (see Sprites()).
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"

#include <string>

namespace qv {
class GameObject;
class Scene;
}  // namespace qv

namespace Zelmo {
class Tween;
}

namespace Game {
class TextButton;
}

namespace Game::UiKit {

/// sRGB hex to the linear colour the 3D renderer lights (vertex colours of meshes).
qv::Vec4 Hex(uint32_t rgb, float alpha = 1);
/// sRGB hex as the interface draws it.
constexpr qv::Vec4 UiColor(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, alpha};
}

/// The palette: dark-violet outlines and white type.
inline constexpr qv::Vec4 kOutline = UiColor(0x241446);
inline constexpr qv::Vec4 kWhite{1, 1, 1, 1};

/// The shared sprite library; reset with the process state.
qv::ui::SpriteLibrary& Sprites();

/// A top-level canvas at a layer of qv::ui::UiLayer, matching between width and height.
qv::ui::Canvas& MakeCanvas(qv::Scene& scene, const std::string& name, int layer, qv::GameObject* parent = nullptr);
/// A child that fills its parent.
qv::ui::RectTransform& Stretch(qv::GameObject& parent, const std::string& name);
/// A child anchored at `anchor` with its `pivot` there, of `size`, moved by `position`.
qv::ui::RectTransform& Element(qv::GameObject& parent, const std::string& name, qv::Vec2 anchor, qv::Vec2 pivot, qv::Vec2 size,
                               qv::Vec2 position);
/// An image of a sprite; sliced when the sprite has borders, aspect kept otherwise. Takes no hits.
qv::ui::Image& Picture(qv::GameObject& parent, const std::string& name, const std::string& sprite, qv::Vec2 anchor, qv::Vec2 pivot,
                       qv::Vec2 size, qv::Vec2 position);
/// Heavy white type with the kit's outline, centred in its area. Takes no hits.
qv::ui::Text& Label(qv::GameObject& parent, const std::string& name, const std::string& text, float size, qv::Vec2 areaSize,
                    qv::Vec2 position = {0, 0});

/// A text button on a kit sprite (button_blue, button_square_green, ...): the sprite takes the hits and the
/// caption sits on its face, above the lip. The button keeps its authored width.
TextButton& Button(qv::GameObject& parent, const std::string& name, const std::string& sprite, qv::Vec2 size, qv::Vec2 position,
                   const std::string& caption, float captionSize);

/// A show tween for a HidableObject on `target`: it springs from 60 % to full size while its group fades in,
/// in `seconds` of real time; played backwards it hides the view. Adds a canvas group when there is none.
Zelmo::Tween& PopIn(qv::GameObject& target, float seconds = 0.3f);

}  // namespace Game::UiKit
