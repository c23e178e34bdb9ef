/*
 * Applies the controller's values to the text, badge and rays, skipping a part whose handle is
 * empty.
 */
#include "game/ui/hud/MultiplierCounterView.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/utilities/MultiplierTextUtil.h"

namespace Game {

void MultiplierCounterView::SetParts(qv::ui::Text* text, qv::GameObject* badge, qv::GameObject* rays) {
    _text = text;
    _badge = badge;
    _rays = rays;
}

void MultiplierCounterView::SetMultiplier(float value) {
    if (_text) _text->SetText(MultiplierTextUtil::ToMultiplierString(value));
}

const std::string& MultiplierCounterView::Text() const {
    // Static, so the returned reference stays valid after the call when there is no text part.
    static const std::string kNone;
    return _text ? _text->GetText() : kNone;
}

void MultiplierCounterView::SetScale(float value) {
    if (_badge) _badge->SetLocalScale(qv::Vec3(value));
}

void MultiplierCounterView::RotateRays(float degrees) {
    // The angle accumulates here and wraps at a full turn: 350 plus 20 gives 10.
    _raysAngle = qv::Repeat360(_raysAngle + degrees);
    if (_rays) _rays->SetLocalRotation(qv::EulerToQuat({0, 0, _raysAngle}));
}

}  // namespace Game
