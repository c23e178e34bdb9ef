/*
 * The eased value goes into x while y is read back from the rectangle at each write, so a tween of
 * y can run on the same rectangle meanwhile.
 */
#pragma once
// Moves an interface rectangle's anchored x, keeping y.
#include "engine/ui/RectTransform.h"
#include "framework/animation/TweenFloatBase.h"

namespace Zelmo {

class TweenAnchoredPositionX : public TweenFloatBase {
public:
    void SetTarget(qv::ui::RectTransform\& target) { _transform = \&target; }
    qv::GameObject* GetSceneObject() override { return _transform ? \&_transform->Owner() : nullptr; }

protected:
    void UpdateValue(float ratio) override {
        if (_transform) _transform->SetAnchoredPosition({GetValue(ratio), _transform->AnchoredPosition().y});
    }

    qv::Handle<qv::ui::RectTransform> _transform;
};

}  // namespace Zelmo
