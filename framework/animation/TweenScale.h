#pragma once
// Scales a scene object uniformly: local scale (v, v, v).
#include "engine/scene/GameObject.h"
#include "framework/animation/TweenFloatBase.h"

namespace Zelmo {

class TweenScale : public TweenFloatBase {
public:
    void SetTarget(qv::GameObject& target) { _transform = &target; }
    qv::GameObject* GetSceneObject() override { return _transform.Get(); }

protected:
    void UpdateValue(float ratio) override {
        if (_transform) _transform->SetLocalScale(qv::Vec3(GetValue(ratio)));
    }

    qv::Handle<qv::GameObject> _transform;
};

}  // namespace Zelmo
