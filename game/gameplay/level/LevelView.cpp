/*
 * Stores a level's track and identity on the view, and raises a signal for the track alone.
 */
#include "game/gameplay/level/LevelView.h"

namespace Game {

void LevelView::SetSpline(const SplineData& data) {
    qv::Spline::Options options;
    options.closed = data.Closed;
    _spline = qv::Spline(data.Points, options);
    // Fires after the spline is replaced, so listeners read the new track.
    SplineChanged.Invoke();
}

void LevelView::SetSceneLevel(int levelID, Game::LevelType type, int maxSquadSize, bool isTutorial, bool isFabletsMode) {
    _levelID = levelID;
    _levelType = type;
    _maxSquadSize = maxSquadSize;
    _isTutorial = isTutorial;
    _isFabletsMode = isFabletsMode;
}

}  // namespace Game
