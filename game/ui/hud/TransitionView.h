#pragma once
// The cover over the whole view that hides a level while it is cleared and built, and flashes on a restart or
// revive. Passive: the transition controller drives it. It takes no touches.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace qv {
class GameObject;
class Scene;
}  // namespace qv

namespace Game {

class TransitionView : public qv::Component {
public:
    void SetImage(qv::ui::Image* image) { _image = image; }
    void SetColor(qv::Vec4 color);
    /// Keeps the colour, sets its alpha.
    void SetAlpha(float alpha);
    float Alpha() const { return _image ? _image->Color().a : 0; }

private:
    qv::Handle<qv::ui::Image> _image;
};

/// The cover on the transition layer, full screen and active (the game starts behind it).
TransitionView& BuildTransitionView(qv::Scene& scene, qv::GameObject* parent = nullptr);

}  // namespace Game
