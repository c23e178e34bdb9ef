#pragma once
// Where gems fly to: the gems counter of the heads-up display. The display's marker implements it; the
// gameplay reads the position anew at every use, so gems follow the counter if the layout moves it.
#include "engine/math/Math.h"

namespace Game {

class IGemsAnchor {
public:
    virtual ~IGemsAnchor() = default;
    /// World position of the gems counter.
    virtual qv::Vec3 Position() const = 0;
};

}  // namespace Game
