/*
 * The colour is read from the image at each step and written back with a new fourth component, so
 * a tint changed during the play is kept while the fade continues.
 */
#pragma once
// Fades an interface image's alpha, keeping its colour.
#include "engine/ui/Image.h"
#include "framework/animation/TweenFloatBase.h"

namespace Zelmo {

class TweenImageAlpha : public TweenFloatBase {
public:
    void SetTarget(qv::ui::Image& target) { _image = &target; }
    qv::GameObject* GetSceneObject() override { return _image ? &_image->Owner() : nullptr; }

protected:
    void UpdateValue(float ratio) override {
        if (!_image) return;
        qv::Vec4 c = _image->Color();
        _image->SetColor({c.r, c.g, c.b, GetValue(ratio)});
    }

    qv::Handle<qv::ui::Image> _image;
};

}  // namespace Zelmo
