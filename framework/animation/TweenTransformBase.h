#pragma once
// A tween of a 3D vector on a scene object's local pose.
#include "engine/scene/GameObject.h"
#include "framework/animation/TweenSingleBase.h"
#include "framework/extensions/ZelmoMath.h"

namespace Zelmo {

class TweenTransformBase : public TweenSingleBase {
public:
    void SetTarget(qv::GameObject& target) { _transform = &target; }
    void SetValues(qv::Vec3 start, qv::Vec3 end) { _startValue = start, _endValue = end; }
    qv::GameObject* GetSceneObject() override { return _transform.Get(); }

protected:
    qv::Vec3 GetVectorValue(float ratio) const { return _startValue + (_endValue - _startValue) * ratio; }
    /// Each Euler angle the short way from start to end, not clamped (350 to 10 turns 20 degrees through 0).
    qv::Quat GetQuaternionValue(float ratio) const {
        return qv::EulerToQuat({ZelmoMath::LerpAngleUnclamped(_startValue.x, _endValue.x, ratio),
                                ZelmoMath::LerpAngleUnclamped(_startValue.y, _endValue.y, ratio),
                                ZelmoMath::LerpAngleUnclamped(_startValue.z, _endValue.z, ratio)});
    }
    qv::Vec3 _startValue{0}, _endValue{0};
    qv::Handle<qv::GameObject> _transform;
};

}  // namespace Zelmo
