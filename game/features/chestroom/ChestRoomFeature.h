#pragma once
// Binds the chest room: its model, prizes, the trigger that opens it after some levels, and the "ChestRoom"
// popup.
//
//     context.BindFeature<ChestRoomFeature>();   // after the settings, the popups and the multiplier service
//
// The view comes from the scene: BuildChestRoomView (ChestRoomLayout.h) makes it.
#include "framework/core/FeatureBase.h"

namespace Game {

class ChestRoomFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
