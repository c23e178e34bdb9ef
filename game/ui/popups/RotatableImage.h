#pragma once
// An image drawn turned by its object's local z rotation about its pivot: a gauge needle, rays behind a
// reward, a loader's spinner. Anything that turns the object (a rotation tween, a spinning component) turns
// the picture. Positive angles turn anticlockwise on screen. Hits still test the unturned rectangle.
#include "engine/ui/Image.h"

namespace Game {

class RotatableImage : public qv::ui::Image {
public:
    /// Degrees about the pivot, read from the object's local rotation.
    float Angle() const;
    void SetAngle(float degrees);

    void Populate(std::vector<qv::ui::UiMesh>& out, float pixelsPerUnit, float restPixelsPerUnit) override;
};

}  // namespace Game
