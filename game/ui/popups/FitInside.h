#pragma once
// Keeps a reference-sized panel whole on any screen: each layout pass scales its element down (never up) so
// that its size fits the parent's rectangle, and centres it there.
//
//     auto& fit = content.AddComponent<Game::FitInside>();   // content: 1080 x 1920, child of the safe area
//
// A portrait phone leaves the scale at 1; a wide 1920 x 1080 window shrinks a 1920-tall panel to the height
// it has. The scale is the object's local scale, so animate a child, not this element.
//
// No button may lie under the advertising banner (BannerSize.h): the panel is shrunk and lifted as far as it
// must so that all of it but its FreeBottom units (a band at its foot that holds no button) stands above the
// banner. On a portrait phone, where the banner is 160 reference units high, a panel with room to spare keeps
// scale 1 and stays centred.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutElement.h"

namespace Game {

class FitInside : public qv::Component, public qv::ui::LayoutController {
public:
    void ApplyLayout() override;
    /// Units at the foot of the panel that hold no button and may lie under the banner (0 until set).
    void SetFreeBottom(float units) { _freeBottom = units; }
    /// The scale the last layout pass chose (1 until then).
    float AppliedScale() const { return _scale; }

private:
    float BannerHeightInParent() const;

    float _scale = 1;
    float _freeBottom = 0;
};

}  // namespace Game
