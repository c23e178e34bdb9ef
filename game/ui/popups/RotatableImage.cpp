/*
 * Lets the base image build its quads, then rotates their corners by the object's z angle.
 */
#include "game/ui/popups/RotatableImage.h"

#include "engine/scene/GameObject.h"

#include <cmath>

namespace Game {

float RotatableImage::Angle() const { return qv::QuatToEuler(Owner().LocalRotation()).z; }

void RotatableImage::SetAngle(float degrees) { Owner().SetLocalEulerAngles({0, 0, degrees}); }

void RotatableImage::Populate(std::vector<qv::ui::UiMesh>& out, float pixelsPerUnit, float restPixelsPerUnit) {
    // The list may already hold meshes, so only those appended from here on are turned.
    const size_t first = out.size();
    Image::Populate(out, pixelsPerUnit, restPixelsPerUnit);
    const float radians = Angle() * 3.14159265358979f / 180.0f;
    if (radians == 0) return;
    const float c = std::cos(radians), s = std::sin(radians);
    // At 90 degrees c is 0 and s is 1, so (10, 0) becomes (0, 10).
    for (size_t m = first; m < out.size(); ++m)
        for (qv::ui::UiQuad& quad : out[m].quads)
            for (qv::Vec2& p : quad.corners) p = {c * p.x - s * p.y, s * p.x + c * p.y};
}

}  // namespace Game
