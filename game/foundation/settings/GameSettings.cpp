// The list of the foundation's settings assets the game reads at start, grouped as the settings are: levels,
// monsters, hero, track objects, battle and finale, presentation, interface, platform services, the features'
// switches. A record added
// here must have its file under content/settings/, named after the record. Records that live in a higher
// folder (gameplay's sounds and camera shakes) are read by the app with the same Read<T>().
#include "game/foundation/settings/ArenaSettings.h"
#include "game/foundation/settings/AttackEffectSettings.h"
#include "game/foundation/settings/BadgesSettings.h"
#include "game/foundation/settings/BonusPopupSettings.h"
#include "game/foundation/settings/BattleSettings.h"
#include "game/foundation/settings/BossSettings.h"
#include "game/foundation/settings/CameraSettings.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/foundation/settings/ChargeableGatesSettings.h"
#include "game/foundation/settings/ChestGatesSettings.h"
#include "game/foundation/settings/ChestRoomSettings.h"
#include "game/foundation/settings/ChestSettings.h"
#include "game/foundation/settings/CitySettings.h"
#include "game/foundation/settings/CollectablesSettings.h"
#include "game/foundation/settings/CountersSettings.h"
#include "game/foundation/settings/EconomyRules.h"
#include "game/foundation/settings/EnvironmentSettings.h"
#include "game/foundation/settings/EvoGatesSettings.h"
#include "game/foundation/settings/FailPopupSettings.h"
#include "game/foundation/settings/FinishTrackSettings.h"
#include "game/foundation/settings/FocusedTutorialSettings.h"
#include "game/foundation/settings/GameLoopSettings.h"
#include "game/foundation/settings/GemsCounterSettings.h"
#include "game/foundation/settings/HealthBarsSettings.h"
#include "game/foundation/settings/HeroSettings.h"
#include "game/foundation/settings/HeroSkinSettings.h"
#include "game/foundation/settings/SkinShopSettings.h"
#include "game/foundation/settings/SkinTeasingSettings.h"
#include "game/foundation/settings/IAPSettings.h"
#include "game/foundation/settings/LevelsLoopSettings.h"
#include "game/foundation/settings/LevelsProgressSettings.h"
#include "game/foundation/settings/LevelsSettings.h"
#include "game/foundation/settings/LimitedOfferSettings.h"
#include "game/foundation/settings/MonstersOfferSettings.h"
#include "game/foundation/settings/DailyGiftsSettings.h"
#include "game/foundation/settings/OneTimeOfferSettings.h"
#include "game/foundation/settings/LiveAdsSettings.h"
#include "game/foundation/settings/MonsterGatesSettings.h"
#include "game/foundation/settings/MonsterPreviewSettings.h"
#include "game/foundation/settings/MonsterUnlockPopupSettings.h"
#include "game/foundation/settings/MonstersAvatarsSettings.h"
#include "game/foundation/settings/MonstersButtonSettings.h"
#include "game/foundation/settings/MonstersPopupSettings.h"
#include "game/foundation/settings/MonstersServiceSettings.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/settings/MissionsSettings.h"
#include "game/foundation/settings/MultiplierCounterSettings.h"
#include "game/foundation/settings/NoAdsButtonSettings.h"
#include "game/foundation/settings/ObstaclesSettings.h"
#include "game/foundation/settings/OrbsSettings.h"
#include "game/foundation/settings/PowerBarSettings.h"
#include "game/foundation/settings/PresentationSettings.h"
#include "game/foundation/settings/ProjectilesSettings.h"
#include "game/foundation/settings/RateUsSettings.h"
#include "game/foundation/settings/RewardsAnimationSettings.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "game/foundation/settings/SunSettings.h"
#include "game/foundation/settings/TemplatesSettings.h"
#include "game/foundation/settings/ThrowingSettings.h"
#include "game/foundation/settings/TimingRules.h"
#include "game/foundation/settings/TournamentSettings.h"
#include "game/foundation/settings/TransitionSettings.h"
#include "game/foundation/settings/UpgradesSettings.h"
#include "game/foundation/settings/VideoRecorderSettings.h"
#include "game/foundation/settings/WallsSettings.h"
#include "game/foundation/settings/WinPopupSettings.h"
#include "game/foundation/settings/WordsSettings.h"

namespace Game {

// Fills the container with one Read per record, then runs the checks that need several records at
// once. The groups are for the reader's eye; the one order visible here is that every read comes
// before the two checks. A new record goes into its group above those checks, and its header into
// the includes, since Read<T>() is instantiated with the record's type.
void ReadGameSettings(SettingsContainer& settings) {
    // Levels and progress
    settings.Read<LevelsSettings>();
    // Both loops are read whichever one LevelsSettings::IsAdvancedLevelsLoop chooses, so each
    // needs its own valid file. They share the header LevelsLoopSettings.h, but the file names
    // follow the records: DefaultLevelsLoopSettings and AdvancedLevelsLoopSettings.
    settings.Read<DefaultLevelsLoopSettings>();
    settings.Read<AdvancedLevelsLoopSettings>();
    // A bar needs at least one point, so LevelsInBar below 1 is refused by the record's Check.
    // Level types without sprites of their own fall back to the regular point.
    settings.Read<LevelsProgressSettings>();

    // Monsters
    settings.Read<MonstersSettings>();
    settings.Read<MonstersServiceSettings>();
    // No included header bears this record's name; its settings file is still named after the
    // record, not after the header that declares it.
    settings.Read<GymLevelSettings>();
    settings.Read<MonsterGatesSettings>();
    settings.Read<ProjectilesSettings>();
    settings.Read<OrbsSettings>();

    // Hero and skins
    settings.Read<HeroSettings>();
    settings.Read<HeroSkinSettings>();
    settings.Read<SkinShopSettings>();
    settings.Read<SkinTeasingSettings>();

    // Track objects
    settings.Read<TemplatesSettings>();
    settings.Read<ChargeableGatesSettings>();
    settings.Read<EvoGatesSettings>();
    settings.Read<ChestGatesSettings>();
    settings.Read<CollectablesSettings>();
    settings.Read<ThrowingSettings>();
    settings.Read<ObstaclesSettings>();

    // Hero, cameras and characters
    settings.Read<CameraSettings>();
    settings.Read<CharactersSettings>();

    // Battle and finale
    settings.Read<BattleSettings>();
    settings.Read<ArenaSettings>();
    settings.Read<AttackEffectSettings>();
    settings.Read<BossSettings>();
    settings.Read<WallsSettings>();
    // Only SegmentLength and TotalSegments are authored; the track and collider lengths are worked
    // out from them and have no entries in the file.
    settings.Read<FinishTrackSettings>();
    settings.Read<ChestSettings>();
    // Delays are chosen by level type. Boss has its own win and fail delays and Bonus its own win
    // delay; the other types use WinDelay, and all but Boss use FailDelay. A failed bonus level
    // therefore waits FailDelay, not BonusWinDelay.
    settings.Read<GameLoopSettings>();
    settings.Read<UpgradesSettings>();

    // Presentation
    settings.Read<SlowMoSettings>();
    // Like SlowMoSettings and TutorialSettings in this group, a record whose name matches no
    // included header, so look for its file by the record's name.
    settings.Read<ConfettiSettings>();
    settings.Read<EnvironmentSettings>();
    settings.Read<SunSettings>();
    settings.Read<CitySettings>();
    settings.Read<TutorialSettings>();

    // Interface
    settings.Read<CountersSettings>();
    // A separate record from TutorialSettings above: this one holds only the pointing hand's
    // motion and offset and an editor switch.
    settings.Read<FocusedTutorialSettings>();
    // An empty BalanceFormatter is a valid value here and leaves the balance in plain digits.
    settings.Read<GemsCounterSettings>();
    settings.Read<HealthBarsSettings>();
    settings.Read<MonstersAvatarsSettings>();
    settings.Read<MonstersButtonSettings>();
    settings.Read<MultiplierCounterSettings>();
    settings.Read<NoAdsButtonSettings>();
    settings.Read<PowerBarSettings>();
    settings.Read<RewardsAnimationSettings>();
    settings.Read<TransitionSettings>();
    // The record's Check keeps the amplitude below 1 so that the caption's scale stays above zero:
    // 0.2 swings it between 0.8 and 1.2. A speed of 0 is accepted.
    settings.Read<FailPopupSettings>();
    settings.Read<MonsterPreviewSettings>();
    settings.Read<MonstersPopupSettings>();
    settings.Read<MonsterUnlockPopupSettings>();
    settings.Read<WinPopupSettings>();

    // Platform services
    settings.Read<IAPSettings>();
    // The record's Check asks for all three board template names even when Mode is Disabled, so a
    // file that shows no board must still name them.
    settings.Read<LiveAdsSettings>();
    settings.Read<RateUsSettings>();

    // Switches of the features between levels, which the root context writes at start, and the badges
    settings.Read<TournamentSettings>();
    settings.Read<WordsSettings>();
    settings.Read<ChestRoomSettings>();
    settings.Read<MissionsSettings>();
    settings.Read<BonusPopupSettings>();
    settings.Read<BadgesSettings>();

    // Other
    settings.Read<LimitedOfferSettings>();
    settings.Read<MonstersOfferSettings>();
    settings.Read<DailyGiftsSettings>();
    settings.Read<OneTimeOfferSettings>();
    settings.Read<VideoRecorderSettings>();

    // Both checks take the whole container because a record's own Check sees just that record's
    // fields. They must stay after the last Read: a record read below them would not yet be there
    // to compare.
    CheckEconomyAcrossFiles(settings);
    // GameLoopSettings shows why timing needs more than one record: its FailDelay must outlast the
    // desaturation, yet it holds no desaturation time, so its own Check can only refuse negative
    // delays.
    CheckTimingAcrossFiles(settings);
}

}  // namespace Game
