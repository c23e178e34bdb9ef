/*
 * Gives popup names as compile-time text constants, so a misspelled constant fails to compile
 * where a misspelled literal would just be a different name.
 */
#pragma once
// The names under which popups are registered and opened; each constant's value is its own name.
#include <string_view>

namespace Game::PopupType {

// Each view points at a string literal, which lives as long as the program, so copies of these
// constants can be stored freely. Views compare by content and case.
inline constexpr std::string_view Unknown = "Unknown";
inline constexpr std::string_view AdLoader = "AdLoader";
inline constexpr std::string_view Badges = "Badges";
inline constexpr std::string_view BadgeUnlock = "BadgeUnlock";
inline constexpr std::string_view Bonus = "Bonus";
inline constexpr std::string_view CharactersIntro = "CharactersIntro";
inline constexpr std::string_view Characters = "Characters";
inline constexpr std::string_view ChestRoom = "ChestRoom";
inline constexpr std::string_view DailyGifts = "DailyGifts";
inline constexpr std::string_view Fail = "Fail";
inline constexpr std::string_view LimitedOffer = "LimitedOffer";
inline constexpr std::string_view Missions = "Missions";
inline constexpr std::string_view Monsters = "Monsters";
inline constexpr std::string_view MonstersUpgrade = "MonstersUpgrade";
// Opened with a MonsterUnlockData argument. The singular Monster sets this name apart from
// MonstersUpgrade and MonstersOffer, which are separate popups.
inline constexpr std::string_view MonsterUnlock = "MonsterUnlock";
inline constexpr std::string_view MonstersOffer = "MonstersOffer";
inline constexpr std::string_view NoInternet = "NoInternet";
inline constexpr std::string_view OneTimeOffer = "OneTimeOffer";
inline constexpr std::string_view Revive = "Revive";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view SkinShop = "SkinShop";
inline constexpr std::string_view SkinTeasing = "SkinTeasing";
inline constexpr std::string_view Tournament = "Tournament";
inline constexpr std::string_view TournamentResult = "TournamentResult";
// Opened with a WinPopupData argument, which carries the level, the multiplier and the gems.
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view Words = "Words";

}  // namespace Game::PopupType
