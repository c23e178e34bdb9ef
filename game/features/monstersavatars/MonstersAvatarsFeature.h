#pragma once
// Binds the squad's avatars of gym levels: the per-avatar controller (many instances), the row's root
// controller (created by the gameplay root with the Gym set), the portraits' service and the views.
//
//     context.BindFeature<MonstersAvatarsFeature>();   // after the settings and the heads-up views
//
// The views come from the scene: BuildMonstersAvatarsViews (MonstersAvatarsLayout.h) makes them.
// The feature is always available.
#include "framework/core/FeatureBase.h"
#include "game/gameplay/level/LevelControllerSets.h"

namespace Game {

class MonstersAvatarsFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;

    /// The row's root as an entry of the level-type sets; the feature binds it, so the sets do not.
    static LevelControllerSets::Entry RootEntry();
};

}  // namespace Game
