#pragma once
// Moves an interface rectangle's anchored position.
#include "framework/animation/TweenRectTransformBase.h"

namespace Zelmo {

class TweenAnchoredPosition : public TweenRectTransformBase {
protected:
    void UpdateValue(float ratio) override {
        if (_transform) _transform->SetAnchoredPosition(GetValue(ratio));
    }
};

}  // namespace Zelmo
