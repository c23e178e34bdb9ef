#pragma once
// The chest room's switches. The root context writes IsInterstitialEnabled at start (on for Android builds).
#include "engine/serialization/Record.h"

namespace Game {

struct ChestRoomSettings {
    /// The room opens inside the editor in builds that are not for players.
    bool IsAvailableInEditor = false;
    /// Leaving the room without having watched a video shows an interstitial.
    bool IsInterstitialEnabled = false;
    QV_FIELDS(ChestRoomSettings, IsAvailableInEditor, IsInterstitialEnabled);
};

}  // namespace Game
