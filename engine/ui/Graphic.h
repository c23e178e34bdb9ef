#pragma once
// Base of what the interface draws (Image, Text): a colour, whether it takes hits, and the quads it emits.
#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qv::ui {

/// One textured quad in an element's own space (origin at the pivot, canvas units), corners bottom-left,
/// bottom-right, top-right, top-left. A triangle repeats its last corner.
struct UiQuad {
    Vec2 corners[4];
    Vec2 uvs[4];
    Vec4 color{1};
};

/// What a graphic hands the interface for one picture: quads that share an image and grey settings.
struct UiMesh {
    ImagePtr image;
    float grayscale = 0;
    float brightness = 1;
    std::vector<UiQuad> quads;
};

class Graphic : public Component {
public:
    /// Straight RGBA 0..1; multiplied with the canvas groups' alpha.
    Vec4 Color() const { return _color; }
    void SetColor(Vec4 color) { _color = color; }
    /// Whether touches stop here (and reach the handlers on this object and above).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// A backdrop is a plain colour laid over the whole screen to dim what lies behind (a popup's dimmer): the
    /// draw list adds up how much of the picture it hides (UiDrawList::worldCover), so that the renderer may
    /// keep a still world's picture behind it rather than draw it anew.
    bool IsBackdrop() const { return _backdrop; }
    void SetBackdrop(bool backdrop) { _backdrop = backdrop; }
    /// Appends what to draw this picture. `pixelsPerUnit` is the screen pixels per unit of this element;
    /// `restPixelsPerUnit` the canvas's, without the scales of the objects the element sits in (a popup
    /// springing in), for text that keeps its bitmaps while it is animated.
    virtual void Populate(std::vector<UiMesh>& out, float pixelsPerUnit, float restPixelsPerUnit) = 0;
    /// Whether a point in this element's own space hits it (by default: inside the rectangle).
    virtual bool HitsLocal(Vec2 localPoint) const;

private:
    Vec4 _color{1};
    bool _raycastTarget = true;
    bool _backdrop = false;
};

}  // namespace qv::ui
