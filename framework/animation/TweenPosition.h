#pragma once
// Moves a scene object's local position.
#include "framework/animation/TweenTransformBase.h"

namespace Zelmo {

class TweenPosition : public TweenTransformBase {
protected:
    void UpdateValue(float ratio) override {
        if (_transform) _transform->SetLocalPosition(GetVectorValue(ratio));
    }
};

}  // namespace Zelmo
