#pragma once
// Fills an interface image from Start to End (0 to 1): a countdown bar that drains as a popup's offer runs out.
#include "engine/ui/Image.h"
#include "framework/animation/TweenFloatBase.h"

namespace Game {

class TweenImageFill : public Zelmo::TweenFloatBase {
public:
    void SetTarget(qv::ui::Image& target) { _image = &target; }
    qv::GameObject* GetSceneObject() override { return _image ? &_image->Owner() : nullptr; }

protected:
    void UpdateValue(float ratio) override {
        if (_image) _image->SetFillAmount(GetValue(ratio));
    }

private:
    qv::Handle<qv::ui::Image> _image;
};

}  // namespace Game
