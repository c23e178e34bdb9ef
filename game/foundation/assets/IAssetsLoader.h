#pragma once
// Loads assets one after the other behind the loading overlay, before a screen needs them.
//
//     co_await loader.Load(monsterAssets);     // overlay shown only if something must load
//
// The overlay goes away when the load ends for any reason: finished, or the awaiting routine stopped
// (a popup closed mid-load). Overlapping loads keep it up until the last one ends.
#include "engine/routines/Routine.h"
#include "game/foundation/assets/ILoadableAsset.h"

#include <vector>

namespace Game {

class IAssetsLoader {
public:
    virtual ~IAssetsLoader() = default;
    virtual qv::Routine Load(ILoadableAsset& asset) = 0;
    virtual qv::Routine Load(std::vector<ILoadableAsset*> assets) = 0;
};

}  // namespace Game
