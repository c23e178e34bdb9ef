/*
 * Holds one named template field for each thing the factory can place, with no logic or check of
 * its own. TemplateCatalog::Resolve reaches the fields through the QV_FIELDS list and overwrites
 * each named one with the builder registered under that name, so a field is ready to build only
 * after that pass. A name with no builder, or with a builder of another view type, stops the pass
 * with an error, while an empty name is passed over silently.
 */
#pragma once
// The templates the object factory copies to build a level, one per kind of track object. Each is named
// by its builder; the app registers the builders and resolves the names at start (TemplateCatalog).
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"

namespace Game {

// Declarations are enough here, since the views appear only as arguments of Zelmo::Template. A
// file that uses a view's members needs that view's own header.
class BallView;
class ChestGateView;
class DowngraderView;
class EnergyView;
class EvoGateView;
class GemView;
class HealGateView;
class HealSphereView;
class KeyView;
class MiddleArenaView;
class MonsterGateView;
class ObstacleAxeView;
class ObstacleColumnView;
class ObstacleHammerView;
class ObstacleRailColumnView;
class ObstacleRotatorDoubleView;
class ObstacleRotatorView;
class ObstacleSawView;
class SpikesLargeView;
class SpikesMediumView;
class SpikesSmallView;
class UpgraderView;
class WordsLetterView;

struct TemplatesSettings {
    Zelmo::Template<MiddleArenaView> ArenaViewTemplate;
    Zelmo::Template<MonsterGateView> MonsterGateTemplate;
    Zelmo::Template<EvoGateView> EvoGateTemplate;
    Zelmo::Template<ChestGateView> ChestGateTemplate;
    Zelmo::Template<HealGateView> HealGateTemplate;
    // This field and the next share the view type BallView, so the catalog's type check can't tell
    // them apart: swapping their two names in the settings would resolve without an error.
    Zelmo::Template<BallView> SnarecapTemplate;
    Zelmo::Template<BallView> SnarecapEggTemplate;
    Zelmo::Template<EnergyView> EnergyTemplate;
    Zelmo::Template<UpgraderView> UpgraderTemplate;
    Zelmo::Template<DowngraderView> DowngraderTemplate;
    Zelmo::Template<GemView> GemTemplate;
    Zelmo::Template<KeyView> KeyTemplate;
    Zelmo::Template<HealSphereView> HealSphereTemplate;
    Zelmo::Template<WordsLetterView> LetterTemplate;
    Zelmo::Template<ObstacleAxeView> ObstacleAxeTemplate;
    Zelmo::Template<ObstacleColumnView> ObstacleColumnTemplate;
    Zelmo::Template<ObstacleHammerView> ObstacleHammerTemplate;
    Zelmo::Template<ObstacleRailColumnView> ObstacleRailColumnTemplate;
    Zelmo::Template<ObstacleRotatorView> ObstacleRotatorTemplate;
    Zelmo::Template<ObstacleRotatorDoubleView> ObstacleRotatorDoubleTemplate;
    Zelmo::Template<ObstacleSawView> ObstacleSawTemplate;
    Zelmo::Template<SpikesSmallView> SpikesSmallTemplate;
    Zelmo::Template<SpikesMediumView> SpikesMediumTemplate;
    Zelmo::Template<SpikesLargeView> SpikesLargeTemplate;
    // Resolving sees only the fields listed here. A new template must be added to this list as
    // well as declared above, or its name never gets a builder.
    QV_FIELDS(TemplatesSettings, ArenaViewTemplate, MonsterGateTemplate, EvoGateTemplate, ChestGateTemplate, HealGateTemplate, SnarecapTemplate, SnarecapEggTemplate, EnergyTemplate, UpgraderTemplate, DowngraderTemplate, GemTemplate, KeyTemplate, HealSphereTemplate, LetterTemplate, ObstacleAxeTemplate, ObstacleColumnTemplate, ObstacleHammerTemplate, ObstacleRailColumnTemplate, ObstacleRotatorTemplate, ObstacleRotatorDoubleTemplate, ObstacleSawTemplate, SpikesSmallTemplate, SpikesMediumTemplate, SpikesLargeTemplate);
};

}  // namespace Game
