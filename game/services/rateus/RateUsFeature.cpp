/*
 * Binds the Android review controller into the context when the feature is enabled.
 */
#include "game/services/rateus/RateUsFeature.h"

#include "game/services/rateus/BaseRateUsController.h"

namespace Game {

void RateUsFeature::OnFeatureEnabled() { Context().BindController<RateUsAndroidController>(); }

}  // namespace Game
