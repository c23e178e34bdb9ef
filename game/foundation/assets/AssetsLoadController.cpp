/*
 * Both Load overloads feed one static coroutine, which awaits its assets in sequence while a
 * counting object in its frame keeps the overlay up. The count is shared by the controller's
 * loads, so only the first to begin and the last to end animate the view.
 */
#include "game/foundation/assets/AssetsLoadController.h"

#include <algorithm>

namespace Game {

namespace {
/// Holds the overlay up for one load; lives in the load's frame, so stopping the load releases it too.
class OverlayUse {
public:
    explicit OverlayUse(std::shared_ptr<AssetsLoadController::Overlay> overlay) : _overlay(std::move(overlay)) {
        // Two overlapping loads count 0, 1, 2, 1, 0: one show, one hide.
        if (_overlay->Users++ == 0)
            if (auto* view = _overlay->View.Get()) view->PlayShowAnimation();
    }
    ~OverlayUse() {
        if (--_overlay->Users == 0)
            if (auto* view = _overlay->View.Get()) view->PlayHideAnimation();
    }
    OverlayUse(const OverlayUse&) = delete;
    OverlayUse& operator=(const OverlayUse&) = delete;

private:
    std::shared_ptr<AssetsLoadController::Overlay> _overlay;
};
}  // namespace

AssetsLoadController::AssetsLoadController(HidableObject& loaderView)
    : _overlay(std::make_shared<Overlay>(Overlay{&loaderView, 0})) {}

qv::Routine AssetsLoadController::Load(ILoadableAsset& asset) { return Run(_overlay, {&asset}); }

qv::Routine AssetsLoadController::Load(std::vector<ILoadableAsset*> assets) { return Run(_overlay, std::move(assets)); }

qv::Routine AssetsLoadController::Run(std::shared_ptr<Overlay> overlay, std::vector<ILoadableAsset*> assets) {
    // An empty list, or one of nulls, also ends here.
    if (std::all_of(assets.begin(), assets.end(), [](ILoadableAsset* asset) { return !asset || asset->IsLoaded(); })) co_return;
    OverlayUse use(overlay);
    // Tested again per asset, since another routine may load it during an earlier await.
    for (ILoadableAsset* asset : assets)
        if (asset && !asset->IsLoaded()) co_await asset->LoadAsync();
}

}  // namespace Game
