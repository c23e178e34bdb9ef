#pragma once
// The level-progress bar between levels: from the configured level on, a row of points around the current
// level (past ones in colour, future ones grey, special levels with their own badges) whose current point
// breathes in real time. Filled at every load; shown at load and restart, hidden at the start tap and while a
// characters popup is open.
//
// Lifetime: created with the controller tree; updated every frame by it.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/ILevelsService.h"
#include "game/foundation/settings/LevelsProgressSettings.h"
#include "game/ui/hud/LevelsProgressView.h"

namespace Game {

class LevelsProgressController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    LevelsProgressController(LevelsProgressView& view, GameModel& model, const LevelsProgressSettings& settings,
                             ILevelsService& levelsService);

    void Update(float deltaTime) override;
    bool IsAvailable() const;

private:
    void OnLoaded();
    void Show();
    void Hide();
    void FillPoints();

    LevelsProgressView& _view;
    GameModel& _model;
    const LevelsProgressSettings& _settings;
    ILevelsService& _levelsService;
    qv::Handle<qv::ui::RectTransform> _currentPointTransform;
    bool _hasCurrentPoint = false;
};

}  // namespace Game
