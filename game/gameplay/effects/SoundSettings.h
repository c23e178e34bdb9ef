#pragma once
// The game's sound effects: per sound identity its clips, volume, minimum interval and order of variants.
// Read from content/settings/SoundSettings.json.
#include "engine/serialization/Record.h"

#include <string>
#include <vector>

namespace Game {

QV_ENUM(SoundID, None, AttackStarted, BestPrize, BonusChestOpening, BonusChestActivated, ChestOpening, Confetti, CollectGem, CollectKey,
        CollectOrb, FireworksShot, FireworksExplosion, Throwing, GemsClaim, GemsCounter, LevelCompleted, LevelFailed, LevelRevive,
        MonsterCollected, MonsterDowngrade, MonsterUpgrade, Obstacle, PowerShot, PowerExplosion, Projectile, WallBreaking, WallSlowMo,
        UpgradeButton, Footstep, CollectDowngrader, BadgeShown);

struct SoundData {
    SoundID Id = SoundID::None;
    /// Baked sounds ("collect_gem"); every variant of each is one clip, in order.
    std::vector<std::string> Sounds;
    /// Seconds: a request sooner than this after the last play of the id is dropped. 0 lets every request through.
    float MinInterval = 0;
    /// Variants at random instead of in turn; a draw of the variant just played moves on to the next one.
    bool Randomize = false;
    /// 0 to 1; loud fast repeats tire the ear: keep them lower than the big moments.
    float Volume = 1;
    QV_FIELDS(SoundData, Id, Sounds, MinInterval, Randomize, Volume);
};

struct SoundSettings {
    std::vector<SoundData> _sounds;
    QV_FIELDS(SoundSettings, _sounds);

    const std::vector<SoundData>& Sounds() const { return _sounds; }
};

}  // namespace Game
