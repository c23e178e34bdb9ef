#pragma once
// A small bar over a fighting monster: the green part is the health left (coloured by the caller), the red
// part the health lost. Passive: one health bar controller drives each.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace qv {
class GameObject;
class Scene;
}  // namespace qv

namespace Game {

class HealthBarView : public qv::Component {
public:
    void SetParts(qv::ui::Image* green, qv::ui::Image* red, qv::ui::RectTransform* rect);
    /// Reference units.
    void SetWidth(float value);
    /// The green part fills to `value` (0..1) in `color`, alpha included; the red part to the rest.
    void SetValue(float value, qv::Vec4 color);
    /// The alpha of both parts, their colours kept.
    void SetAlpha(float value);
    float Value() const { return _green ? _green->FillAmount() : 0; }
    qv::ui::RectTransform* RectTransform() const { return _rect.Get(); }

private:
    qv::Handle<qv::ui::Image> _green;
    qv::Handle<qv::ui::Image> _red;
    qv::Handle<qv::ui::RectTransform> _rect;
};

/// One bar, the health bars settings' "HealthBar" template.
HealthBarView& BuildHealthBarView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
