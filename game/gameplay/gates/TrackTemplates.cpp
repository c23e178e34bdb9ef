/*
 * Fills the catalog it is given, each entry tying a name used by the settings to a view type and
 * to the address of the builder for it, and keeps no state of its own.
 */
#include "game/gameplay/gates/TrackTemplates.h"

#include "game/gameplay/collectables/CollectablesLayout.h"
#include "game/gameplay/gates/GatesLayout.h"
#include "game/gameplay/obstacles/ObstaclesLayout.h"

namespace Game {

void AddTrackTemplates(TemplateCatalog& catalog) {
    catalog.Add<MonsterGateView>("MonsterGate", &BuildMonsterGateTemplate);
    catalog.Add<EvoGateView>("EvoGate", &BuildEvoGateTemplate);
    catalog.Add<ChestGateView>("ChestGate", &BuildChestGateTemplate);
    catalog.Add<HealGateView>("HealGate", &BuildHealGateTemplate);

    // The egg and the grown Snarecap share BallView, so the name and the builder are all that tell
    // these two entries apart.
    catalog.Add<BallView>("SnarecapEgg", &BuildEggTemplate);
    catalog.Add<BallView>("Snarecap", &BuildSnarecapTemplate);
    catalog.Add<EnergyView>("Energy", &BuildEnergyTemplate);
    catalog.Add<KeyView>("Key", &BuildKeyTemplate);
    catalog.Add<GemView>("Gem", &BuildGemTemplate);
    catalog.Add<UpgraderView>("Upgrader", &BuildUpgraderTemplate);
    catalog.Add<DowngraderView>("Downgrader", &BuildDowngraderTemplate);
    catalog.Add<HealSphereView>("HealSphere", &BuildHealSphereTemplate);

    // The four thrown items share ThrowableView too. Their names can't be derived from the
    // pick-ups' names by adding a suffix: the pick-up is "SnarecapEgg" while its thrown form is
    // "EggThrowable".
    catalog.Add<ThrowableView>("EggThrowable", &BuildThrownEggTemplate);
    catalog.Add<ThrowableView>("SnarecapThrowable", &BuildThrownSnarecapTemplate);
    catalog.Add<ThrowableView>("EnergyThrowable", &BuildThrownEnergyTemplate);
    catalog.Add<ThrowableView>("KeyThrowable", &BuildThrownKeyTemplate);

    catalog.Add<ObstacleAxeView>("ObstacleAxe", &BuildObstacleAxeTemplate);
    catalog.Add<ObstacleColumnView>("ObstacleColumn", &BuildObstacleColumnTemplate);
    catalog.Add<ObstacleHammerView>("ObstacleHammer", &BuildObstacleHammerTemplate);
    catalog.Add<ObstacleRailColumnView>("ObstacleRailColumn", &BuildObstacleRailColumnTemplate);
    catalog.Add<ObstacleRotatorView>("ObstacleRotator", &BuildObstacleRotatorTemplate);
    catalog.Add<ObstacleRotatorDoubleView>("ObstacleRotatorDouble", &BuildObstacleRotatorDoubleTemplate);
    catalog.Add<ObstacleSawView>("ObstacleSaw", &BuildObstacleSawTemplate);
    // Unlike the thrown items, each spike size has a view type of its own, so type, name and
    // builder must change together here.
    catalog.Add<SpikesSmallView>("SpikesSmall", &BuildSpikesSmallTemplate);
    catalog.Add<SpikesMediumView>("SpikesMedium", &BuildSpikesMediumTemplate);
    catalog.Add<SpikesLargeView>("SpikesLarge", &BuildSpikesLargeTemplate);
}

}  // namespace Game
