#pragma once
// Changes an interface rectangle's size delta.
#include "framework/animation/TweenRectTransformBase.h"

namespace Zelmo {

class TweenSize : public TweenRectTransformBase {
protected:
    void UpdateValue(float ratio) override {
        if (_transform) _transform->SetSizeDelta(GetValue(ratio));
    }
};

}  // namespace Zelmo
