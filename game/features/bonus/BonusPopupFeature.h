#pragma once
// Binds the "Bonus" popup, which asks for a video before every bonus level but the first. Available only
// where BonusPopupSettings::IsAvailable is set (the root context sets it on Android).
//
//     context.BindFeature<BonusPopupFeature>();   // after the settings, the models, the store and the popups
#include "framework/core/FeatureBase.h"

namespace Game {

class BonusPopupFeature : public Zelmo::FeatureBase {
public:
    bool IsAvailable() override;
    void OnFeatureEnabled() override;
};

}  // namespace Game
