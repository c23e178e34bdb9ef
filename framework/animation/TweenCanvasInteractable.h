#pragma once
// Switches a canvas group's touches at the end of a play: until `duration` has passed the group's
// interactable and raycast-blocking flags are the opposite of the target value, from then on the target.
// GroupDelay is ignored.
#include "engine/ui/CanvasGroup.h"
#include "framework/animation/Tween.h"

namespace Zelmo {

class TweenCanvasInteractable : public Tween {
public:
    void SetTarget(qv::ui::CanvasGroup& group) { _canvasGroup = &group; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetTargetValue(bool value) { _targetValue = value; }

    void UpdateTime(float time) override {
        float p = time < _duration ? time / _duration : 1;
        if (p == _normalizedTime) return;
        _normalizedTime = p;
        bool value = p == 1 ? _targetValue : !_targetValue;
        if (_canvasGroup) {
            _canvasGroup->SetInteractable(value);
            _canvasGroup->SetBlocksRaycasts(value);
        }
    }
    float GetDuration() override { return _duration; }
    qv::GameObject* GetSceneObject() override { return _canvasGroup ? &_canvasGroup->Owner() : nullptr; }

private:
    float _duration = 0;
    bool _targetValue = false;
    qv::Handle<qv::ui::CanvasGroup> _canvasGroup;
    float _normalizedTime = -1;
};

}  // namespace Zelmo
