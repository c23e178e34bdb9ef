#pragma once
// Builds the finish strip once, puts it behind the last arena of each level, slides it into view after a won
// battle and paints its segments with the gradient as the flying boss passes over them.
//
//     sets.Register<FinishTrackController>({LevelType::Regular, LevelType::Gym});   // a level-type set member
//
// Hidden from each load and restart until the battle is won. A reset stops the slide and the paint. A boss that
// stops short leaves the segments beyond it unpainted: the paint waits, a frame at a time, until the next reset.
// Lifetime: created the first time a Regular or Gym level is pre-loaded, switched off on other level types
// (hiding the strip); it owns the segments it built under the view's container.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/settings/FinishTrackSettings.h"
#include "game/gameplay/track/FinishTrackViews.h"

#include <vector>

namespace Game {

class EnvironmentPreset;

class FinishTrackController : public Zelmo::Controller {
public:
    FinishTrackController(FinishTrackView& view, GameModel& model, const FinishTrackSettings& settings,
                          MultiplierService& multipliers);

    const std::vector<FinishTrackSegmentView*>& Segments() const { return _segments; }
    FinishTrackEndSegmentView* EndSegment() const { return _endSegment; }
    /// The paint colour at `t` (0..1) along the strip.
    qv::Vec4 GradientAt(float t) const;

protected:
    void OnInitialized() override;
    void OnDisabled() override;

private:
    void Reset();
    void OnLoaded();
    void OnBattleWin();
    void OnFinalKick();
    void OnUpgrade(UpgradeType type);
    void OnEnvironmentPresetApplied(const EnvironmentPreset* preset);
    static qv::Routine Paint(FinishTrackController* self);

    FinishTrackView& _view;
    GameModel& _model;
    const FinishTrackSettings& _settings;
    MultiplierService& _multipliers;
    std::vector<FinishTrackSegmentView*> _segments;
    FinishTrackEndSegmentView* _endSegment = nullptr;
    /// The unpainted colours; the level's environment look replaces the settings' ones.
    qv::Vec4 _trackColorA{1}, _trackColorB{1};
};

}  // namespace Game
