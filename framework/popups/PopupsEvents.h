#pragma once
#include "framework/core/ZelmoEvent.h"

#include <string>

namespace Zelmo {

/// Dispatched by the popup manager with the popup's name.
struct PopupsEvents {
    static inline const ZelmoEvent<std::string> Show;
    static inline const ZelmoEvent<std::string> Hide;
    static inline const ZelmoEvent<std::string> Hidden;
};

}  // namespace Zelmo
