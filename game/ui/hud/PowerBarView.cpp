/*
 * Passes the gauge's value to the fill image, if there is one.
 */
#include "game/ui/hud/PowerBarView.h"

namespace Game {

void PowerBarView::SetValue(float value) {
    if (_fill) _fill->SetFillAmount(value);
}

}  // namespace Game
