#pragma once
// The tournament's switches. The root context writes all three at start: the tournament on, its debug timing
// off, and its cooldowns as the remote value "TournamentNoCooldown" says. The tournament itself reads the rest
// of its tuning when it is built.
#include "engine/serialization/Record.h"

namespace Game {

struct TournamentSettings {
    /// The tournament is bound only when set.
    bool IsEnabled = false;
    /// Debug timing (minutes instead of hours) and the debug keys.
    bool IsDebugMode = false;
    /// Every cooldown between two tournaments is 0.
    bool IsCooldownDisabled = false;
    QV_FIELDS(TournamentSettings, IsEnabled, IsDebugMode, IsCooldownDisabled);
};

}  // namespace Game
