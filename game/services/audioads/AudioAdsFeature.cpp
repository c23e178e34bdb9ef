/*
 * Enabling the feature binds AudioAdsController in the context, nothing more.
 */
#include "game/services/audioads/AudioAdsFeature.h"

#include "game/services/audioads/AudioAdsController.h"

namespace Game {

void AudioAdsFeature::OnFeatureEnabled() { Context().BindController<AudioAdsController>(); }

}  // namespace Game
