#include "app/GameTemplates.h"

#include "game/gameplay/finale/BossLayout.h"
#include "game/gameplay/gates/TrackTemplates.h"
#include "game/gameplay/monsters/MonsterLayout.h"
#include "game/gameplay/track/LevelTemplates.h"
#include "game/services/liveads/LiveAdsBaseView.h"
#include "game/ui/hud/HudLayout.h"

namespace Game {

void RegisterGameTemplates(TemplateCatalog& catalog) {
    AddTrackTemplates(catalog);
    AddLevelTemplates(catalog);
    RegisterMonsterTemplates(catalog);
    AddFinaleTemplates(catalog);
    RegisterHudTemplates(catalog);
    RegisterLiveAdsTemplates(catalog);
}

void FillThrowableTemplates(ThrowingSettings& throwing, const TemplateCatalog& catalog) {
    throwing.Templates[CollectableType::Egg] = catalog.Get<ThrowableView>("EggThrowable");
    throwing.Templates[CollectableType::Energy] = catalog.Get<ThrowableView>("EnergyThrowable");
    throwing.Templates[CollectableType::Key] = catalog.Get<ThrowableView>("KeyThrowable");
    throwing.SnarecapTemplate = catalog.Get<ThrowableView>("SnarecapThrowable");
}

}  // namespace Game
