#pragma once
// A decaying shake about one local axis: angle = (1 - ratio) * amplitude * sin(shakeCycles * pi * ratio)
// degrees, so `shakeCycles` half-waves fade to rest at ratio 1. The other two Euler angles are kept.
#include "engine/scene/GameObject.h"
#include "framework/animation/TweenSingleBase.h"

#include <cmath>

namespace Zelmo {

template <int Axis>
class TweenShakeRotation : public TweenSingleBase {
public:
    void SetTarget(qv::GameObject& target) { _transform = &target; }
    /// Degrees of the first swing; 10 is a wobble, above 45 a spin.
    void SetAmplitude(float degrees) { _amplitude = degrees; }
    /// Half-waves, 0 to 10.
    void SetShakeCycles(int cycles) { _shakeCycles = cycles < 0 ? 0 : (cycles > 10 ? 10 : cycles); }
    qv::GameObject* GetSceneObject() override { return _transform.Get(); }

protected:
    void UpdateValue(float ratio) override {
        if (!_transform) return;
        float angle = (1 - ratio) * (_amplitude * std::sin(static_cast<float>(_shakeCycles) * 3.1415927f * ratio));
        qv::Vec3 euler = _transform->LocalEulerAngles();
        euler[Axis] = angle;
        _transform->SetLocalEulerAngles(euler);
    }

    qv::Handle<qv::GameObject> _transform;
    float _amplitude = 10;
    int _shakeCycles = 4;
};

}  // namespace Zelmo
