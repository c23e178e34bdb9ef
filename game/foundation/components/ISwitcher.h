#pragma once
// What the consent screen needs of an on/off switch; Switcher is the interface kit's own.
#include "framework/signals/Signal.h"

namespace Game {

class ISwitcher {
public:
    virtual ~ISwitcher() = default;
    virtual bool IsEnabled() const = 0;
    /// Raised with the new value when the player presses the switch.
    virtual Zelmo::Signal<bool>& Changed() = 0;
    /// Sets the value without raising Changed.
    virtual void SetValue(bool enabled) = 0;
    /// The player's press: toggles and raises Changed (a switch may ignore presses while it animates).
    virtual void Press() = 0;
};

}  // namespace Game
