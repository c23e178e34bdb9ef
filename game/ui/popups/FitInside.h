#pragma once
// Keeps a reference-sized panel whole on any screen: each layout pass scales its element down (never up) so
// that its size fits the parent's rectangle, and centres it there.
//
//     auto& fit = content.AddComponent<Game::FitInside>();   // content: 1080 x 1920, child of the safe area
//
// A portrait phone leaves the scale at 1; a wide 1920 x 1080 window shrinks a 1920-tall panel to the height
// it has. The scale is the object's local scale, so animate a child, not this element.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutElement.h"

namespace Game {

class FitInside : public qv::Component, public qv::ui::LayoutController {
public:
    void ApplyLayout() override;
    /// The scale the last layout pass chose (1 until then).
    float AppliedScale() const { return _scale; }

private:
    float _scale = 1;
};

}  // namespace Game
