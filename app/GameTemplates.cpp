/*
 * Fills the caller's template catalogue by handing the same reference to one registration function
 * per gameplay or interface area.
 */
#include "app/GameTemplates.h"

#include "game/devtools/DebugLayout.h"
#include "game/features/badges/BadgesLayout.h"
#include "game/features/words/WordsLayout.h"
#include "game/features/tournament/TournamentLayout.h"
#include "game/gameplay/finale/BossLayout.h"
#include "game/gameplay/gates/TrackTemplates.h"
#include "game/gameplay/monsters/MonsterLayout.h"
#include "game/gameplay/track/LevelTemplates.h"
#include "game/services/liveads/LiveAdsBaseView.h"
#include "game/ui/hud/HudLayout.h"
#include "game/ui/popups/MonstersPopupLayout.h"

namespace Game {

// Nothing is returned or checked here, and each area's templates enter the catalogue through its
// own call, so a new layout's registration function needs a line in this list.
void RegisterGameTemplates(TemplateCatalog& catalog) {
    AddTrackTemplates(catalog);
    AddLevelTemplates(catalog);
    RegisterMonsterTemplates(catalog);
    AddFinaleTemplates(catalog);
    RegisterHudTemplates(catalog);
    RegisterMonstersPopupTemplates(catalog);
    RegisterLiveAdsTemplates(catalog);
    RegisterBadgeTemplates(catalog);
    RegisterDebugTemplates(catalog);
    RegisterWordsTemplates(catalog);
    RegisterTournamentTemplates(catalog);
}

}  // namespace Game
