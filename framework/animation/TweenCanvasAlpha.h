/*
 * The interpolated value goes to the group as it is: fading 0 to 1 with SlowBackOut passes 1.25 to
 * SetAlpha halfway. A missing group skips the write.
 */
#pragma once
// Fades a canvas group's alpha.
#include "engine/ui/CanvasGroup.h"
#include "framework/animation/TweenFloatBase.h"

namespace Zelmo {

class TweenCanvasAlpha : public TweenFloatBase {
public:
    void SetTarget(qv::ui::CanvasGroup& target) { _canvasGroup = &target; }
    qv::GameObject* GetSceneObject() override { return _canvasGroup ? &_canvasGroup->Owner() : nullptr; }

protected:
    void UpdateValue(float ratio) override {
        if (_canvasGroup) _canvasGroup->SetAlpha(GetValue(ratio));
    }

    qv::Handle<qv::ui::CanvasGroup> _canvasGroup;
};

}  // namespace Zelmo
