#pragma once
// A button whose action may need a rewarded video; the rewarded-video button controller drives it.
#include "framework/signals/Signal.h"

namespace Game {

class ICtaButton {
public:
    virtual ~ICtaButton() = default;
    /// The action needs a video (its icon is shown).
    virtual bool IsAdsEnabled() const = 0;
    virtual Zelmo::Signal<>& Clicked() = 0;
    virtual Zelmo::Signal<>& Showed() = 0;
};

}  // namespace Game
