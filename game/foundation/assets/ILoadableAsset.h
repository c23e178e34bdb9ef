#pragma once
// An asset that is loaded on request, before the screen that needs it, and released after.
#include "engine/routines/Routine.h"

namespace Game {

class ILoadableAsset {
public:
    virtual ~ILoadableAsset() = default;
    /// Runs until the asset is loaded or its load failed; ends at once when it is already loaded.
    virtual qv::Routine LoadAsync() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Release() = 0;
};

}  // namespace Game
