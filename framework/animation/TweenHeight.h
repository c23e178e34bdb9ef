/*
 * Only the y of the size delta is animated; x is fetched again at every write, so a width changed
 * by other code during the play survives the next step.
 */
#pragma once
// Changes an interface rectangle's size delta y, keeping x.
#include "engine/ui/RectTransform.h"
#include "framework/animation/TweenFloatBase.h"

namespace Zelmo {

class TweenHeight : public TweenFloatBase {
public:
    void SetTarget(qv::ui::RectTransform\& target) { _transform = \&target; }
    qv::GameObject* GetSceneObject() override { return _transform ? \&_transform->Owner() : nullptr; }

protected:
    void UpdateValue(float ratio) override {
        if (_transform) _transform->SetSizeDelta({_transform->SizeDelta().x, GetValue(ratio)});
    }

    qv::Handle<qv::ui::RectTransform> _transform;
};

}  // namespace Zelmo
