#pragma once
// Pauses of the level flow, in seconds of scaled time.
#include "engine/serialization/Record.h"
#include "game/foundation/datatypes/LevelEnums.h"

namespace Game {

struct GameLoopSettings {
    /// From the win to the win popup, by level type.
    float WinDelay = 0;
    float BonusWinDelay = 0;
    float BossWinDelay = 0;
    /// After an interstitial closes, before the next level loads; 0 lets its last frame show through.
    float AfterInterstitialDelay = 0.1f;
    /// From the fail to the fail popup; the desaturation must end before it.
    float FailDelay = 0;
    float BossFailDelay = 0;
    /// Used instead while the interface is switched off (creative captures).
    float CreativeFailDelay = 0;
    QV_FIELDS(GameLoopSettings, WinDelay, BonusWinDelay, BossWinDelay, AfterInterstitialDelay, FailDelay, BossFailDelay,
              CreativeFailDelay);

    float GetWinDelay(LevelType type) const {
        return type == LevelType::Boss ? BossWinDelay : type == LevelType::Bonus ? BonusWinDelay : WinDelay;
    }
    float GetFailDelay(LevelType type) const { return type == LevelType::Boss ? BossFailDelay : FailDelay; }

    void Check(qv::RecordReader& reader) const {
        for (auto [value, name] : {std::pair{WinDelay, "WinDelay"}, {BonusWinDelay, "BonusWinDelay"}, {BossWinDelay, "BossWinDelay"},
                                   {AfterInterstitialDelay, "AfterInterstitialDelay"}, {FailDelay, "FailDelay"},
                                   {BossFailDelay, "BossFailDelay"}, {CreativeFailDelay, "CreativeFailDelay"}})
            reader.Require(value >= 0, name, "must not be negative");
    }
};

}  // namespace Game
