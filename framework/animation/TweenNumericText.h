#pragma once
// Counts a number shown in a text from Start to End: ceiling(clamp01(ratio) * (End - Start) + Start) in
// floats, so the first step above 0 already shows Start + 1. The text is written only when the shown number
// changes.
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "framework/animation/TweenSingleBase.h"

#include <cmath>
#include <string>

namespace Zelmo {

template <class N, class Value>
class TweenNumericText : public TweenSingleBase {
public:
    void SetTarget(qv::ui::Text& text) { _text = &text; }
    void SetValue(N start, N end) {
        _value.Start = start;
        _value.End = end;
    }
    const Value& GetValueRange() const { return _value; }
    qv::GameObject* GetSceneObject() override { return _text ? &_text->Owner() : nullptr; }

protected:
    void UpdateValue(float ratio) override {
        float start = static_cast<float>(_value.Start), end = static_cast<float>(_value.End);
        auto n = static_cast<int64_t>(qv::SaturatingCast<N>(std::ceil(qv::Clamp01(ratio) * (end - start) + start)));
        if (n == _prevPrintedValue) return;
        if (_text) _text->SetText(std::to_string(n));
        _prevPrintedValue = n;
    }

    Value _value;
    qv::Handle<qv::ui::Text> _text;
    int64_t _prevPrintedValue = -1;
};

}  // namespace Zelmo
