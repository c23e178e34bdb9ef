#pragma once
// Dresses the level in its looks: the sky look gives the sky material (and the reflection taken from it), air,
// sun and the city's tint; the road look gives the road material (deck, start pad and rails) and the arena
// material (every arena's floor and the finish strip). A level names both (LevelData's SkyLook
// and RoadLook, any preset's Name); a look it leaves unnamed is chosen by level type and index. The city and
// the finish track take theirs from GameEvents::EnvironmentPresetApplied, dispatched after with the two merged.
//
//     BindFromHierarchy<EnvironmentView>();
//     BindController<EnvironmentController>();   // created at start, active for every level type
//
// Unnamed, regular levels change look once per cycle of regular levels and repeat after TotalRegularPresets looks; bonus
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

    /// The look of the current level's type and index, or null to keep the look (creative levels).
    const EnvironmentPreset* ChoosePreset() const;
    /// Sky, air, sun and city from `sky`; road, rails, arenas and finish strip from `road`.
    void ApplyPreset(const EnvironmentPreset& sky, const EnvironmentPreset& road);
    void ApplyPreset(const EnvironmentPreset& preset) { ApplyPreset(preset, preset); }

private:
    void OnLoaded();
    /// The named look; throws std::logic_error naming the level and the field when no preset has that name.
    const EnvironmentPreset* NamedLook(const std::string& name, const char* field) const;
    void OnPresetChanged(int32_t index);

    EnvironmentView& _view;
    RoadStartSegmentView& _roadStart;
    MainArenaView& _mainArena;
    const Zelmo::ViewList<MiddleArenaView>& _middleArenas;
    RoadView& _road;
    GameModel& _model;
    const EnvironmentSettings& _settings;
    ILevelsService& _levels;
    /// What was applied last: the sky look with the road look's colours.
    EnvironmentPreset _applied;
};

}  // namespace Game
