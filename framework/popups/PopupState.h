/*
 * Tells the popup queue whether to drop, show or wait for its front popup.
 */
#pragma once
#include <cstdint>

namespace Zelmo {

enum class PopupState : int32_t { Unknown = 0, Closed = 1, Requested = 2, Loading = 3, Active = 4 };

}  // namespace Zelmo
