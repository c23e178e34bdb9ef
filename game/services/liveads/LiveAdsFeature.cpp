/*
 * Binds the advertising board's controller to the context, and counts as available only when both
 * the configured mode and the app-wide advertisement check agree.
 */
#include "game/services/liveads/LiveAdsFeature.h"

#include "framework/core/ContextBase.h"
#include "game/foundation/core/App.h"
#include "game/services/liveads/LiveAdsController.h"

namespace Game {

bool LiveAdsFeature::IsAvailable() {
    return Context().GetInstance<LiveAdsSettings>().Mode != LiveAdsMode::Disabled && App::IsAdsAvailable();
}

void LiveAdsFeature::OnFeatureEnabled() { Context().BindController<LiveAdsController>(); }

}  // namespace Game
