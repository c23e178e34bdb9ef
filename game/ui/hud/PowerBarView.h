#pragma once
// The finale's power bar: a tall gauge the player's taps fill. Passive: the power bar controller drives it.
//
//     PowerBarView& bar = BuildPowerBarView(hudRoot);     // hidden until the battle is won
//     bar.SetValue(0.4f);
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/foundation/components/HidableObject.h"

namespace qv {
class GameObject;
}

namespace Game {

class PowerBarView : public HidableObject {
public:
    void SetFill(qv::ui::Image* fill) { _fill = fill; }
    /// 0 (empty) to 1 (full).
    void SetValue(float value);
    float Value() const { return _fill ? _fill->FillAmount() : 0; }

private:
    qv::Handle<qv::ui::Image> _fill;
};

/// Builds the bar at the right edge of the heads-up display, beside the "TAP!" hint; it starts hidden.
PowerBarView& BuildPowerBarView(qv::GameObject& parent);

}  // namespace Game
