#pragma once
// Chooses the level's look by level type and index and applies it: sky, air and sun here; the city, the road, the
// arenas and the finish track take theirs from GameEvents::EnvironmentPresetApplied, dispatched after.
//
//     BindFromHierarchy<EnvironmentView>();
//     BindController<EnvironmentController>();   // created at start, active for every level type
//
// Regular levels change look once per cycle of regular levels and repeat after TotalRegularPresets looks; bonus
// and boss levels have one look each; gym levels have theirs by index (a boss's look past the list); creative
// levels keep the look before them. GameEvents::EnvironmentPresetChanged (the developer panel) applies Presets
// at an index.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/ILevelsService.h"
#include "game/foundation/settings/EnvironmentSettings.h"
#include "game/gameplay/effects/EnvironmentView.h"

namespace Game {

class EnvironmentController : public Zelmo::Controller {
public:
    EnvironmentController(EnvironmentView& view, GameModel& model, const EnvironmentSettings& settings, ILevelsService& levels);

    /// The preset for the current level, or null to keep the look (creative levels).
    const EnvironmentPreset* ChoosePreset() const;
    void ApplyPreset(const EnvironmentPreset& preset);

private:
    void OnLoaded();
    void OnPresetChanged(int32_t index);

    EnvironmentView& _view;
    GameModel& _model;
    const EnvironmentSettings& _settings;
    ILevelsService& _levels;
};

}  // namespace Game
