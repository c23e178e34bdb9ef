#pragma once
// A tween of one float from Start to End.
#include "framework/animation/TweenSingleBase.h"

namespace Zelmo {

class TweenFloatBase : public TweenSingleBase {
public:
    void SetValue(TweenFloatValue value) { _value = value; }
    const TweenFloatValue& Value() const { return _value; }

protected:
    float GetValue(float ratio) const { return _value.Start + (_value.End - _value.Start) * ratio; }
    TweenFloatValue _value;
};

}  // namespace Zelmo
