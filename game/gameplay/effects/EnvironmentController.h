#pragma once
// Chooses the level's look by level type and index and applies it: sky, air and sun; the road's deck and start
// pad take the road colour, every arena's floor the arena colour. The city and the finish track take theirs
// from GameEvents::EnvironmentPresetApplied, dispatched after.
//
//     BindFromHierarchy<EnvironmentView>();
//     BindController<EnvironmentController>();   // created at start, active for every level type
//
// Regular levels change look once per cycle of regular levels and repeat after TotalRegularPresets looks; bonus
// and boss levels have one look each; gym levels have theirs by index (a boss's look past the list); creative
// levels keep the look before them. GameEvents::EnvironmentPresetChanged (the developer panel) applies Presets
// at an index.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/ILevelsService.h"
#include "game/foundation/settings/EnvironmentSettings.h"
#include "game/gameplay/effects/EnvironmentView.h"
#include "game/gameplay/level/ArenaViews.h"
#include "game/gameplay/track/RoadViews.h"

namespace Game {

class EnvironmentController : public Zelmo::Controller {
public:
    EnvironmentController(EnvironmentView& view, RoadStartSegmentView& roadStart, MainArenaView& mainArena,
                          const Zelmo::ViewList<MiddleArenaView>& middleArenas, RoadView& road, GameModel& model,
                          const EnvironmentSettings& settings, ILevelsService& levels);

    /// The preset for the current level, or null to keep the look (creative levels).
    const EnvironmentPreset* ChoosePreset() const;
    void ApplyPreset(const EnvironmentPreset& preset);

private:
    void OnLoaded();
    void OnPresetChanged(int32_t index);

    EnvironmentView& _view;
    RoadStartSegmentView& _roadStart;
    MainArenaView& _mainArena;
    const Zelmo::ViewList<MiddleArenaView>& _middleArenas;
    RoadView& _road;
    GameModel& _model;
    const EnvironmentSettings& _settings;
    ILevelsService& _levels;
};

}  // namespace Game
