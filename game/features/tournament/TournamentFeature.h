#pragma once
// Binds the tournament while TournamentSettings.IsEnabled is set: the saved standings, the service and its
// prize providers, the heads-up button, the leaderboard and result popups, and the controllers that run it
// by the clock (the debug keys' controller too; it acts only in debug mode).
//
//     context.BindFeature<TournamentFeature>();   // after the characters, the hats and the popups
//
// The views come from the scene: BuildTournamentViews (TournamentLayout.h) makes them.
#include "framework/core/FeatureBase.h"

namespace Game {

class TournamentFeature : public Zelmo::FeatureBase {
public:
    bool IsAvailable() override;
    void OnFeatureEnabled() override;
};

}  // namespace Game
