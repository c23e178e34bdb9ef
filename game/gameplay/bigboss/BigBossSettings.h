#pragma once
// The big boss of boss levels: where it stands, the scripted exchange of shots before the tap duel, and the
// effects of those shots. Read from content/settings/BigBossSettings.json.
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"
#include "game/foundation/settings/Vector3Record.h"

#include <cstdint>

namespace qv {
class ParticleEmitter;
}

namespace Game {

struct BigBossSettings {
    /// Metres from the last arena's centre, in the arena's frame.
    Vector3Record ArenaOffset{0, 0, 4};
    /// Uniform scale of the boss's holder; the boss is a large evolution grown further.
    float BossScale = 1.6f;
    /// Animation speed while the boss celebrates a lost duel, and of its death.
    float WinAnimationSpeed = 0.5f;
    float DyingAnimationSpeed = 0.5f;
    /// Blue for the companion's shots, red for the boss's.
    Zelmo::Template<qv::ParticleEmitter> BlueProjectilePrefab;
    Zelmo::Template<qv::ParticleEmitter> BlueImpactPrefab;
    Zelmo::Template<qv::ParticleEmitter> RedProjectilePrefab;
    Zelmo::Template<qv::ParticleEmitter> RedImpactPrefab;
    float ProjectileScale = 1;
    float ImpactScale = 1;
    /// Exchanges of the scripted fight: each side shoots once per cycle.
    int32_t BattleCycles = 3;
    /// Health one hit takes; health runs from 1, so cycles x damage below 1 leaves both standing.
    float BattleDamage = 0.25f;
    /// Seconds of scaled time before the exchange, and between its last hit and the duel.
    float BattleDelay = 0.5f;
    float AttackDelay = 0.15f;
    /// Seconds one projectile flies.
    float ShotDuration = 0.4f;
    QV_FIELDS(BigBossSettings, ArenaOffset, BossScale, WinAnimationSpeed, DyingAnimationSpeed, BlueProjectilePrefab,
              BlueImpactPrefab, RedProjectilePrefab, RedImpactPrefab, ProjectileScale, ImpactScale, BattleCycles, BattleDamage,
              BattleDelay, AttackDelay, ShotDuration);

    void Check(qv::RecordReader& reader) const {
        reader.Require(BossScale > 0, "BossScale", "must be above 0");
        reader.Require(BattleCycles >= 0, "BattleCycles", "must not be negative");
        // Both sides must still stand when the duel starts.
        reader.Require(BattleDamage >= 0 && BattleDamage * static_cast<float>(BattleCycles) < 1, "BattleDamage",
                       "times BattleCycles must stay below 1");
        reader.Require(BattleDelay >= 0 && AttackDelay >= 0, "BattleDelay", "delays must not be negative");
        reader.Require(ShotDuration > 0, "ShotDuration", "must be above 0");
        reader.Require(WinAnimationSpeed > 0 && DyingAnimationSpeed > 0, "WinAnimationSpeed", "speeds must be above 0");
    }
};

}  // namespace Game
