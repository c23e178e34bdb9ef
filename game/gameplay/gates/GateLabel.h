#pragma once
// A label standing in the world: heavy outlined type, optionally led by an icon, drawn on a quad that faces
// the runner (-z). Gates show their counters and rewards with it.
//
//     auto& label = GateLabel::Create(gate, "Counter", {.Height = 0.8f});
//     label.SetIcon(GateLabel::Icon("icon_egg"));    // drawn before the text, one cap height tall
//     label.SetText("12");
//
// The label's object keeps unit scale for its owners to animate (a pulse, a shrink); the quad is a child
// sized to the text. Pictures are made once per text and style and shared, so counting down draws from a
// cache after the first level.
#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace qv {
class MeshRenderer;
}

namespace Game {

struct GateLabelStyle {
    /// World units from the bottom of the descenders to the top of the tallest letters.
    float Height = 0.7f;
    /// sRGB fill and outline; the outline is the kit's dark violet.
    qv::Vec4 Fill{1, 1, 1, 1};
    qv::Vec4 Outline{0.141f, 0.078f, 0.275f, 1};
};

class GateLabel : public qv::Component {
public:
    /// Makes a child of `parent` holding the label and its quad.
    static GateLabel& Create(qv::GameObject& parent, std::string name, GateLabelStyle style = {});
    /// A baked interface sprite by name ("icon_egg"), loaded once; throws std::runtime_error naming the sprite
    /// and its file when the assets lack it or it does not decode.
    static qv::ImagePtr Icon(const std::string& sprite);

    void SetStyle(GateLabelStyle style);
    const GateLabelStyle& Style() const { return _style; }
    void SetIcon(qv::ImagePtr icon);
    void SetText(std::string text);
    const std::string& Text() const { return _text; }
    /// World units the drawn label spans across; 0 before the first text.
    float Width() const { return _width; }

private:
    void Redraw();

    qv::Handle<qv::GameObject> _quad;
    qv::Handle<qv::MeshRenderer> _renderer;
    GateLabelStyle _style;
    qv::ImagePtr _icon;
    std::string _text;
    float _width = 0;
};

}  // namespace Game
