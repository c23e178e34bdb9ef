/*
 * Each step copies the text's current colour and replaces its alpha, so a recolouring during the
 * fade is not undone. Without a text there is no colour to read, hence the early return.
 */
#pragma once
// Fades a text's alpha, keeping its colour.
#include "engine/ui/Text.h"
#include "framework/animation/TweenFloatBase.h"

namespace Zelmo {

class TweenTextAlpha : public TweenFloatBase {
public:
    void SetTarget(qv::ui::Text& target) { _text = &target; }
    qv::GameObject* GetSceneObject() override { return _text ? &_text->Owner() : nullptr; }

protected:
    void UpdateValue(float ratio) override {
        if (!_text) return;
        qv::Vec4 c = _text->Color();
        _text->SetColor({c.r, c.g, c.b, GetValue(ratio)});
    }

    qv::Handle<qv::ui::Text> _text;
};

}  // namespace Zelmo
