/*
 * Declares game-wide event objects that one controller dispatches and others listen to, so neither
 * needs a reference to the other. The template argument fixes what a dispatch carries: most events
 * here carry nothing, the rest a single value such as a FailType or a float. As inline members
 * they exist once in the whole program however many files include them, which is what lets an
 * event be recognised by its identity.
 */
#pragma once
// Events of the game as a whole: the finale, the interface, purchases and developer tools.
// Each event is its own identity; none crosses contexts. Fields are in their fixed order.
//
//     AddListener(GameEvents::ArenaReached, {this, &SomeController::OnArenaReached});
//     DispatchEvent(GameEvents::ArenaReached);
#include "framework/core/ZelmoEvent.h"
#include "engine/math/Math.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include <cstdint>
#include <string>

namespace Game {

// Declaring the class is enough here because the event carries only a pointer; a listener that
// reads the preset needs its full definition.
class EnvironmentPreset;

struct GameEvents {
    static inline const Zelmo::ZelmoEvent<> ArenaReached;
    static inline const Zelmo::ZelmoEvent<> BossBeaten;
    static inline const Zelmo::ZelmoEvent<> BossFalling;
    static inline const Zelmo::ZelmoEvent<> CanvasPressed;
    static inline const Zelmo::ZelmoEvent<> Click;
    static inline const Zelmo::ZelmoEvent<> Confetti;
    static inline const Zelmo::ZelmoEvent<> CounterTick;
    static inline const Zelmo::ZelmoEvent<> DebugPanelShown;
    static inline const Zelmo::ZelmoEvent<> EvolveButtonPressed;
    // The keyboard's F shortcut dispatches this right after LevelEvents::Restart.
    static inline const Zelmo::ZelmoEvent<> FastFighting;
    static inline const Zelmo::ZelmoEvent<> Flash;
    static inline const Zelmo::ZelmoEvent<> FinalKick;
    static inline const Zelmo::ZelmoEvent<> FireworksShot;
    static inline const Zelmo::ZelmoEvent<> FireworksExplosion;
    static inline const Zelmo::ZelmoEvent<> HatCollected;
    static inline const Zelmo::ZelmoEvent<> HeroFootstep;
    // Shares its payload type with LevelEvents::Failed and MonsterEvents::ObstacleCollided but is
    // a separate event: listening to one does not deliver the others.
    static inline const Zelmo::ZelmoEvent<FailType> HeroDead;
    static inline const Zelmo::ZelmoEvent<> GemsBalanceUpdated;
    static inline const Zelmo::ZelmoEvent<> LastWallBroken;
    static inline const Zelmo::ZelmoEvent<> MeterPassed;
    static inline const Zelmo::ZelmoEvent<> NoAdsPurchased;
    static inline const Zelmo::ZelmoEvent<> PlayerStateLoaded;
    // Not the same event as BigBossEvents::PowerCharge, despite the name.
    static inline const Zelmo::ZelmoEvent<> PowerCharge;
    static inline const Zelmo::ZelmoEvent<> PowerCharged;
    static inline const Zelmo::ZelmoEvent<> PowerStartCharging;
    static inline const Zelmo::ZelmoEvent<> PowerShot;
    static inline const Zelmo::ZelmoEvent<> PowerExplosion;
    static inline const Zelmo::ZelmoEvent<> SettingsClicked;
    static inline const Zelmo::ZelmoEvent<> ShowInterstitial;
    static inline const Zelmo::ZelmoEvent<> UpdateBallsBalance;
    static inline const Zelmo::ZelmoEvent<> UpgradePower;
    static inline const Zelmo::ZelmoEvent<> WallBreak;
    static inline const Zelmo::ZelmoEvent<> WallCollided;
    static inline const Zelmo::ZelmoEvent<> WinPopupShown;
    static inline const Zelmo::ZelmoEvent<> WinPopupHidden;
    static inline const Zelmo::ZelmoEvent<HeroDamageSource> HeroDamaged;
    static inline const Zelmo::ZelmoEvent<float> MultiplierReached;
    // Its handlers take an UpgradeType, while those of MonsterEvents::Upgrade take nothing.
    static inline const Zelmo::ZelmoEvent<UpgradeType> Upgrade;
    // Carries a number, where EnvironmentPresetApplied carries a pointer to the preset itself.
    static inline const Zelmo::ZelmoEvent<int32_t> EnvironmentPresetChanged;
    static inline const Zelmo::ZelmoEvent<const EnvironmentPreset*> EnvironmentPresetApplied;
    static inline const Zelmo::ZelmoEvent<> CharacterPopupOpened;
    static inline const Zelmo::ZelmoEvent<> CharacterPopupClosed;
    static inline const Zelmo::ZelmoEvent<std::string> RewardedButtonShowed;
    static inline const Zelmo::ZelmoEvent<> NoAdsClicked;
};

}  // namespace Game
