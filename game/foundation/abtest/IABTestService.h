#pragma once
// A/B values for the root context. Run Initialize() to its end before reading.
#include "engine/routines/Routine.h"
#include "game/foundation/abtest/ABVariables.h"

namespace Game {

class IABTestService {
public:
    virtual ~IABTestService() = default;
    virtual qv::Routine Initialize() = 0;
    virtual int GetIntValue(ABVariables variable) const = 0;
    /// On above 0.
    bool GetBoolValue(ABVariables variable) const { return GetIntValue(variable) > 0; }
};

}  // namespace Game
