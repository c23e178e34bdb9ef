/*
 * Scales the first touch by the stored screen size, answering zero where a division would fail.
 */
#include "game/foundation/utilities/TouchUtil.h"

namespace Game {

qv::Vec2 TouchUtil::GetNormalizedTouchPosition() const {
    const auto& touches = _input.Touches();
    if (touches.empty() || _screenSize.x <= 0 || _screenSize.y <= 0) return qv::Vec2(0);
    return touches.front().position / _screenSize;
}

}  // namespace Game
