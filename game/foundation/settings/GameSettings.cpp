// The list of settings assets the game reads at start, grouped as the settings are: levels, monsters, hero,
// track objects, battle and finale, presentation, interface. A record added here must have its file under
// content/settings/, named after the record.
#include "game/foundation/settings/BattleSettings.h"
#include "game/foundation/settings/CameraSettings.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/foundation/settings/CitySettings.h"
#include "game/foundation/settings/GameLoopSettings.h"
#include "game/foundation/settings/HeroSettings.h"
#include "game/foundation/settings/LevelsLoopSettings.h"
#include "game/foundation/settings/LevelsSettings.h"
#include "game/foundation/settings/MonstersServiceSettings.h"
#include "game/foundation/settings/PresentationSettings.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "game/foundation/settings/ThrowingSettings.h"
#include "game/foundation/settings/UpgradesSettings.h"
#include "game/foundation/settings/WinPopupSettings.h"

namespace Game {

void ReadGameSettings(SettingsContainer& settings) {
    // Levels and progress
    settings.Read<LevelsSettings>();
    settings.Read<DefaultLevelsLoopSettings>();
    settings.Read<AdvancedLevelsLoopSettings>();

    // Monsters
    settings.Read<MonstersServiceSettings>();
    settings.Read<GymLevelSettings>();

    // Hero, cameras and characters
    settings.Read<HeroSettings>();
    settings.Read<ThrowingSettings>();
    settings.Read<CameraSettings>();
    settings.Read<CharactersSettings>();

    // Battle and finale
    settings.Read<BattleSettings>();
    settings.Read<GameLoopSettings>();
    settings.Read<UpgradesSettings>();

    // Presentation
    settings.Read<SlowMoSettings>();
    settings.Read<ConfettiSettings>();
    settings.Read<CitySettings>();
    settings.Read<TutorialSettings>();

    // Interface
    settings.Read<WinPopupSettings>();
}

}  // namespace Game
