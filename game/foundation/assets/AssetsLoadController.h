#pragma once
#include "engine/scene/Object.h"
#include "framework/core/Controller.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/components/HidableObject.h"

#include <memory>

namespace Game {

/// The assets loader behind the loader view, an interface view shown while anything loads.
class AssetsLoadController : public Zelmo::Controller, public IAssetsLoader {
public:
    explicit AssetsLoadController(HidableObject& loaderView);

    qv::Routine Load(ILoadableAsset& asset) override;
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override;

    /// Loads under way; the overlay shows while it is above 0.
    int ActiveLoads() const { return _overlay->Users; }

    /// Shared with running loads, so a load that outlives the controller still hides the overlay.
    struct Overlay {
        qv::Handle<HidableObject> View;
        int Users = 0;
    };

private:
    static qv::Routine Run(std::shared_ptr<Overlay> overlay, std::vector<ILoadableAsset*> assets);
    std::shared_ptr<Overlay> _overlay;
};

}  // namespace Game
