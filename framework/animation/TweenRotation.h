#pragma once
// Turns a scene object's local rotation, each Euler angle the short way.
#include "framework/animation/TweenTransformBase.h"

namespace Zelmo {

class TweenRotation : public TweenTransformBase {
protected:
    void UpdateValue(float ratio) override {
        if (_transform) _transform->SetLocalRotation(GetQuaternionValue(ratio));
    }
};

}  // namespace Zelmo
