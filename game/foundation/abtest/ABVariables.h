#pragma once
// Remote A/B variables: integers under the member's name, 0 unless the remote configuration says otherwise.
// Read as a flag, a variable is on above 0.
#include "engine/serialization/Record.h"

namespace Game {

/// TournamentNoCooldown and InGameAds are read at start; Language only from developer values in
/// pre-production builds; AudioAds is registered and read by nothing.
QV_ENUM(ABVariables, TournamentNoCooldown, InGameAds, AudioAds, Language);

}  // namespace Game
