#pragma once
// Binds the limited offer: its service (also the heads-up button's ILimitedOfferService), the hat and
// monster providers, the controller that opens it and grants its purchases, and the "LimitedOffer" popup.
//
//     context.BindFeature<LimitedOfferFeature>();   // after the hats, the monsters service, the store and
//                                                   // the popups
#include "framework/core/FeatureBase.h"

namespace Game {

class LimitedOfferFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
