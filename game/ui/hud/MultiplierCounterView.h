#pragma once
// The finale's multiplier badge: a big "X2.4" over turning rays. Passive: the multiplier counter drives it.
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/components/HidableObject.h"

namespace qv {
class GameObject;
}

namespace Game {

class MultiplierCounterView : public HidableObject {
public:
    void SetParts(qv::ui::Text* text, qv::GameObject* badge, qv::GameObject* rays);
    /// "X{0:0.0}" of the multiplier.
    void SetMultiplier(float value);
    const std::string& Text() const;
    /// Uniform scale of the whole badge (its pulse).
    void SetScale(float value);
    /// Turns the rays by `degrees` about the view's axis.
    void RotateRays(float degrees);
    float RaysAngle() const { return _raysAngle; }

private:
    qv::Handle<qv::ui::Text> _text;
    qv::Handle<qv::GameObject> _badge;
    qv::Handle<qv::GameObject> _rays;
    float _raysAngle = 0;
};

/// The badge in the upper middle of the heads-up display, above the walls' row. Hidden.
MultiplierCounterView& BuildMultiplierCounterView(qv::GameObject& parent);

}  // namespace Game
