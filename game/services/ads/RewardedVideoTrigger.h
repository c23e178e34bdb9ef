#pragma once
// Why a rewarded video is offered; the value's name is the placement the advertising reports it under.
#include "engine/serialization/Record.h"

namespace Game {

QV_ENUM(RewardedVideoTrigger, Unknown, CharacterSkinUnlock, ChestRoomCoinsDoubled, ChestRoomMoreKeys, CoinsDoubled,
        DailyGiftDoubled, EarnGems, FreeUpgrade, MonsterUnlock, MonsterUnlockShop, MonstersOffer, OneTimeOffer,
        ReviveInBattle, ReviveOnTrack, SkinForVideo, SkinTeasing, SkinUnlock, SkipMission, SkipMissionCooldown,
        UpgradeBeforeBattle, Bonus, TournamentGemsDoubled);

/// Where an interstitial is shown; the value's name is its placement.
QV_ENUM(InterstitialPlacementType, LevelComplete, LevelFailed, ChestRoom);

}  // namespace Game
