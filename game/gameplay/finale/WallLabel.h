#pragma once
// A wall's multiplier written in the world ("X1.4"): chunky rounded segments on a plate, readable from the
// camera behind the flying boss at a glance.
//
//     auto& label = wall.CreateChild("Label").AddComponent<WallLabel>();
//     label.SetText("X1.4");           // digits, 'X' and '.'; anything else is a gap
//     label.Owner().SetLocalScale(qv::Vec3(0));   // hidden by scale, as the wall's break does
//
// Lifetime: the characters' meshes are shared by every label (made once for each character, size and colour);
// the label's children draw them, a child a character, and a rewrite reuses the children.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace Game {

class WallLabel : public qv::Component {
public:
    /// Metres of a character's height.
    float height = 0.9f;
    /// Linear RGB of the characters and of the plate behind them.
    qv::Vec4 color{1, 1, 1, 1};
    qv::Vec4 plateColor{0.9f, 0.05f, 0.28f, 1};

    void SetText(std::string text);
    const std::string& Text() const { return _text; }
    /// Metres across the characters, for layout and tests.
    float Width() const { return _width; }

private:
    std::string _text;
    qv::GameObject* _glyphs = nullptr;  // a child a character
    qv::GameObject* _plate = nullptr;
    float _width = 0;
};

}  // namespace Game
