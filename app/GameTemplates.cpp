#include "app/GameTemplates.h"

#include "game/gameplay/collectables/CollectableKinds.h"
#include "game/gameplay/effects/CityView.h"
#include "game/gameplay/level/ArenaViews.h"
#include "game/gameplay/track/FinishTrackViews.h"
#include "game/ui/hud/GemsBalanceViews.h"
#include "game/ui/hud/HealthBarView.h"
#include "game/gameplay/collectables/CollectablesLayout.h"
#include "game/gameplay/gates/ChestGateView.h"
#include "game/gameplay/gates/EvoGateView.h"
#include "game/gameplay/gates/GatesLayout.h"
#include "game/gameplay/gates/HealGateView.h"
#include "game/gameplay/gates/MonsterGateView.h"
#include "game/gameplay/monsters/MonsterLayout.h"
#include "game/gameplay/monsters/MonsterView.h"
#include "game/gameplay/obstacles/ObstacleKinds.h"
#include "game/gameplay/obstacles/ObstaclesLayout.h"

namespace Game {

void RegisterGameTemplates(TemplateCatalog& catalog) {
    catalog.Add<MonsterGateView>("MonsterGate", &BuildMonsterGateTemplate);
    catalog.Add<EvoGateView>("EvoGate", &BuildEvoGateTemplate);
    catalog.Add<ChestGateView>("ChestGate", &BuildChestGateTemplate);
    catalog.Add<HealGateView>("HealGate", &BuildHealGateTemplate);
    catalog.Add<BallView>("Snarecap", &BuildSnarecapTemplate);
    catalog.Add<BallView>("SnarecapEgg", &BuildEggTemplate);
    catalog.Add<EnergyView>("Energy", &BuildEnergyTemplate);
    catalog.Add<UpgraderView>("Upgrader", &BuildUpgraderTemplate);
    catalog.Add<DowngraderView>("Downgrader", &BuildDowngraderTemplate);
    catalog.Add<GemView>("Gem", &BuildGemTemplate);
    catalog.Add<KeyView>("Key", &BuildKeyTemplate);
    catalog.Add<HealSphereView>("HealSphere", &BuildHealSphereTemplate);
    catalog.Add<ObstacleAxeView>("ObstacleAxe", &BuildObstacleAxeTemplate);
    catalog.Add<ObstacleColumnView>("ObstacleColumn", &BuildObstacleColumnTemplate);
    catalog.Add<ObstacleHammerView>("ObstacleHammer", &BuildObstacleHammerTemplate);
    catalog.Add<ObstacleRailColumnView>("ObstacleRailColumn", &BuildObstacleRailColumnTemplate);
    catalog.Add<ObstacleRotatorView>("ObstacleRotator", &BuildObstacleRotatorTemplate);
    catalog.Add<ObstacleRotatorDoubleView>("ObstacleRotatorDouble", &BuildObstacleRotatorDoubleTemplate);
    catalog.Add<ObstacleSawView>("ObstacleSaw", &BuildObstacleSawTemplate);
    catalog.Add<SpikesSmallView>("SpikesSmall", &BuildSpikesSmallTemplate);
    catalog.Add<SpikesMediumView>("SpikesMedium", &BuildSpikesMediumTemplate);
    catalog.Add<SpikesLargeView>("SpikesLarge", &BuildSpikesLargeTemplate);
    catalog.Add<MonsterView>("Monster", &BuildMonsterView);
    catalog.Add<MiddleArenaView>("ArenaView", &BuildMiddleArenaView);
    catalog.Add<FinishTrackSegmentView>("FinishTrackSegment", &BuildFinishTrackSegment);
    catalog.Add<FinishTrackEndSegmentView>("FinishTrackEndSegment", &BuildFinishTrackEndSegment);
    catalog.Add<CityPatternView>("CityPattern", &BuildCityPatternView);
    catalog.Add<HealthBarView>("HealthBar", &BuildHealthBarView);
    catalog.Add<RewardParticleView>("RewardParticle", &BuildRewardParticle);
}

void FillThrowableTemplates(ThrowingSettings& throwing) {
    throwing.Templates[CollectableType::Egg] = {"ThrownEgg", &BuildThrownEggTemplate};
    throwing.Templates[CollectableType::Energy] = {"ThrownEnergy", &BuildThrownEnergyTemplate};
    throwing.Templates[CollectableType::Key] = {"ThrownKey", &BuildThrownKeyTemplate};
    throwing.SnarecapTemplate = {"ThrownSnarecap", &BuildThrownSnarecapTemplate};
}

}  // namespace Game
