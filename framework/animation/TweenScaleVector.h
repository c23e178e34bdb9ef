#pragma once
// Changes a scene object's local scale per axis.
#include "framework/animation/TweenTransformBase.h"

namespace Zelmo {

class TweenScaleVector : public TweenTransformBase {
protected:
    void UpdateValue(float ratio) override {
        if (_transform) _transform->SetLocalScale(GetVectorValue(ratio));
    }
};

}  // namespace Zelmo
