#pragma once
// Binds the monsters offer: its trigger on the cycle's level and the "MonstersOffer" popup.
//
//     context.BindFeature<MonstersOfferFeature>();   // after the settings, the monsters service, the assets
//                                                    // loader and the popups
#include "framework/core/FeatureBase.h"

namespace Game {

class MonstersOfferFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
