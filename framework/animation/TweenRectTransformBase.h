/*
 * Holds the two ends and the target handle, while derived classes choose which property of the
 * rectangle receives the interpolated vector.
 */
#pragma once
// A tween of a 2D vector on an interface rectangle.
#include "engine/ui/RectTransform.h"
#include "framework/animation/TweenSingleBase.h"

namespace Zelmo {

class TweenRectTransformBase : public TweenSingleBase {
public:
    void SetTarget(qv::ui::RectTransform& target) { _transform = &target; }
    void SetValues(qv::Vec2 start, qv::Vec2 end) { _startValue = start, _endValue = end; }
    qv::GameObject* GetSceneObject() override { return _transform ? &_transform->Owner() : nullptr; }

protected:
    // A ratio of 1.25 from (0, 0) to (100, 40) gives (125, 50).
    qv::Vec2 GetValue(float ratio) const { return _startValue + (_endValue - _startValue) * ratio; }
    qv::Vec2 _startValue{0}, _endValue{0};
    qv::Handle<qv::ui::RectTransform> _transform;
};

}  // namespace Zelmo
