#pragma once
// Binds the one-time offer of a hat for a video. The game ships with it switched off (IsAvailable), so none
// of it is bound and "OneTimeOffer" is not registered; switched on, it binds the model, the providers, the
// controller and the popup.
//
//     context.BindFeature<OneTimeOfferFeature>();   // after the hats, the popups and the assets loader
#include "framework/core/FeatureBase.h"

namespace Game {

class OneTimeOfferFeature : public Zelmo::FeatureBase {
public:
    bool IsAvailable() override { return false; }
    void OnFeatureEnabled() override;
};

}  // namespace Game
