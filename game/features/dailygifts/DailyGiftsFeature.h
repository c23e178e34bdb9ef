#pragma once
// Binds the daily gifts: the saved chain, the gift providers, the controller that opens "DailyGifts" on the
// first level of each new day, the popup, and in development builds the debug keys.
//
//     context.BindFeature<DailyGiftsFeature>();   // after the settings, the hats, the monsters and the popups
#include "framework/core/FeatureBase.h"

namespace Game {

class DailyGiftsFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
