#pragma once
// Small presentation settings: confetti, slow motion, the tutorial hints and the bonus chest's fireworks.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <optional>

namespace Game {

/// Seconds before the first burst and between bursts.
struct ConfettiPreset {
    float Delay = 0.5f;
    float Interval = 0.1f;
    QV_FIELDS(ConfettiPreset, Delay, Interval);
};

struct ConfettiSettings {
    ConfettiPreset _regularPreset;
    ConfettiPreset _bonusPreset;
    ConfettiPreset _bossPreset;
    QV_FIELDS(ConfettiSettings, _regularPreset, _bonusPreset, _bossPreset);

    /// None for gym and unknown levels: they have no confetti.
    std::optional<ConfettiPreset> GetPreset(LevelType type) const {
        switch (type) {
        case LevelType::Regular:
        case LevelType::Creative: return _regularPreset;
        case LevelType::Bonus: return _bonusPreset;
        case LevelType::Boss: return _bossPreset;
        default: return std::nullopt;
        }
    }
};

struct SlowMoPreset {
    /// Whether physics slows too.
    bool IsPhysicsScaled = false;
    /// Seconds; TimeScale 0.2 is a fifth of normal speed (0 freezes the game).
    float Delay = 0;
    float TimeScale = 1;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    float IdleTime = 0;
    QV_FIELDS(SlowMoPreset, IsPhysicsScaled, Delay, TimeScale, FadeInTime, FadeOutTime, IdleTime);
};

struct SlowMoSettings {
    SlowMoPreset WallPreset;
    QV_FIELDS(SlowMoSettings, WallPreset);
};

struct TutorialSettings {
    /// Seconds a hint takes to fade.
    float HideDuration = 0.25f;
    QV_FIELDS(TutorialSettings, HideDuration);
};

}  // namespace Game
