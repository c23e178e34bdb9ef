/*
 * Mirror of the x tween: each write reads the rectangle's present x and replaces y alone, so an x
 * changed during the play is kept instead of being reset.
 */
#pragma once
// Moves an interface rectangle's anchored y, keeping x.
#include "engine/ui/RectTransform.h"
#include "framework/animation/TweenFloatBase.h"

namespace Zelmo {

class TweenAnchoredPositionY : public TweenFloatBase {
public:
    void SetTarget(qv::ui::RectTransform\& target) { _transform = \&target; }
    qv::GameObject* GetSceneObject() override { return _transform ? \&_transform->Owner() : nullptr; }

protected:
    void UpdateValue(float ratio) override {
        if (_transform) _transform->SetAnchoredPosition({_transform->AnchoredPosition().x, GetValue(ratio)});
    }

    qv::Handle<qv::ui::RectTransform> _transform;
};

}  // namespace Zelmo
