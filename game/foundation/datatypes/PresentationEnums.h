#pragma once
// Value sets of animation, cameras, the gems ledger and the debug panel.
#include "engine/serialization/Record.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace Game {

/// A named animation of the hero, the boss and the monsters. `ANY` (-1) is the wildcard of cross-fades.
enum class AnimationTrigger : int {
    ANY = -1, Unknown, Idle, Running, Dying, Upgrade, Winning, Attack, BattleCry, Flying, WallSmash, Damage, Happiness, Posing
};
/// "ANY" for -1, otherwise the member's name; throws qv::RecordError for a value with no name.
std::string_view AnimationTriggerName(AnimationTrigger trigger);
std::optional<AnimationTrigger> ParseAnimationTrigger(std::string_view name);

QV_ENUM(AnimationLayer, Base, Action);

/// A virtual camera of the game's camera rig.
QV_ENUM(GameCameraType, Idle, Running, Battle, PowerKick, Flying, Wall, Failed, Chest, ChestOpened, Character,
        CharacterTablet, BigBoss, BigBossMiddle, BigBossFinish, MonstersUpgrade, GymBattle);

struct GameCameraTypeExtensions {
    static constexpr int ToInt(GameCameraType type) { return static_cast<int>(type); }
};

QV_ENUM(GemsChangerGroupType, Core, Meta, IAP);
/// Source or sink of a gems change; its name is the change's changer id.
QV_ENUM(GemsChangerId, LimitedOffer, ShopEarnGames, Tournament, Words, UpgradePower, Win, ChestRoom, DailyGifts,
        MissionPrize, MissionsBigReward);

QV_ENUM(DebugVariable, Unknown, FabletsMode, HideInterface, CreativeText, AggressiveEnemies, Shadows, Quality, HeroSpeed,
        BallsAtStart);

}  // namespace Game
