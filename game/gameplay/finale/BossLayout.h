#pragma once
// Builders of the finale's views that the scene holds once, and of the wall copies.
//
//     qv::ModelCache models;
//     BossView& boss = BuildBossView(scene, nullptr, bossSettings, models);
//     WallsView& row = BuildWallsView(scene, nullptr);
//     AddFinaleTemplates(catalog);      // "MultiplierWall", "CityPattern" and the shots (ShotsLayout.h), named by the settings
//
// Models load at once from the assets folder and throw ModelError naming a missing file. The boss and the walls
// start inactive, as their controllers expect.
#include "engine/assets/ModelLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/Template.h"
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/foundation/settings/BossSettings.h"
#include "game/foundation/settings/WallsSettings.h"
#include "game/gameplay/finale/BossView.h"
#include "game/gameplay/finale/ShotsLayout.h"
#include "game/gameplay/finale/WallView.h"
#include "game/gameplay/finale/WallsView.h"

namespace Game {

BossView& BuildBossView(qv::Scene& scene, qv::GameObject* parent, const BossSettings& settings, qv::ModelCache& models);
WallsView& BuildWallsView(qv::Scene& scene, qv::GameObject* parent);
/// One wall of the row: the baked wall model with a collider a brick, a main collider, a trigger and a label.
WallView& BuildWallView(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models);
/// Registers the copied views of the finale and the backdrop under the names their settings use.
void AddFinaleTemplates(TemplateCatalog& catalog);

}  // namespace Game
