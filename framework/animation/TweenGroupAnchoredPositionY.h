#pragma once
// One range of anchored y, staggered over several interface rectangles: rectangle i starts moving at
// Delay + itemDelay * i and arrives Duration later. Cycles and GroupDelay are not used; every call writes
// every rectangle.
#include "engine/ui/RectTransform.h"
#include "framework/animation/TweenFloatBase.h"

#include <vector>

namespace Zelmo {

class TweenGroupAnchoredPositionY : public TweenFloatBase {
public:
    void SetTargets(std::vector<qv::ui::RectTransform*> targets) {
        _transforms.clear();
        for (auto* t : targets) _transforms.emplace_back(t);
    }
    /// Seconds between one rectangle's start and the next.
    void SetGroupItemDelay(float seconds) { _groupItemDelay = seconds; }
    qv::GameObject* GetSceneObject() override { return &Owner(); }

    void UpdateTime(float time) override {
        const EasingFunction& easing = EasingMethod();
        for (size_t i = 0; i < _transforms.size(); ++i) {
            float start = _timings.Delay + _groupItemDelay * static_cast<float>(i);
            float q = time < start ? 0 : (time < start + _timings.Duration ? (time - start) / _timings.Duration : 1);
            if (auto* t = _transforms[i].Get()) t->SetAnchoredPosition({t->AnchoredPosition().x, GetValue(easing(q))});
        }
    }
    float GetDuration() override {
        float count = static_cast<float>(_transforms.size());
        return _timings.Duration + _timings.Delay + _groupItemDelay * (count - 1);
    }

protected:
    void UpdateValue(float) override {}

private:
    std::vector<qv::Handle<qv::ui::RectTransform>> _transforms;
    float _groupItemDelay = 0;
};

}  // namespace Zelmo
