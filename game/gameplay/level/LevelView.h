#pragma once
// The level's root object: the authored identity of a level laid out in the scene, and the track's spline.
// The object factories put their containers under it.
//
//     LevelView& level = BuildLevelView(scene, nullptr);
//     level.SetSpline(levelData.Spline);          // the loader does this for every level it builds
//     float length = level.Spline().Length();
//
// Passive: setters and signals only. `SplineChanged` lets the road's visuals follow a new track.
// Lifetime: lives as long as the main scene.
#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"
#include "framework/signals/Signal.h"
#include "game/foundation/datatypes/LevelData.h"

namespace Game {

class LevelView : public qv::Component {
public:
    /// The gates and obstacles are already placed under this object (a level authored in the scene).
    bool IsEditorMode() const { return _isEditorMode; }
    int LevelID() const { return _levelID; }
    int MaxSquadSize() const { return _maxSquadSize; }
    Game::LevelType LevelType() const { return _levelType; }
    bool IsTutorial() const { return _isTutorial; }
    /// The alternate creature mode of creative levels.
    bool IsFabletsMode() const { return _isFabletsMode; }
    const qv::Spline& Spline() const { return _spline; }

    /// Builds the track from the level's control points, flat, resampled every quarter metre.
    void SetSpline(const SplineData& data);
    /// For a level authored in the scene.
    void SetSceneLevel(int levelID, Game::LevelType type, int maxSquadSize, bool isTutorial, bool isFabletsMode);
    void SetEditorMode(bool on) { _isEditorMode = on; }

    Zelmo::Signal<> SplineChanged;

private:
    bool _isEditorMode = false;
    int _levelID = 0;
    int _maxSquadSize = 3;
    Game::LevelType _levelType = Game::LevelType::Regular;
    bool _isTutorial = false;
    bool _isFabletsMode = false;
    qv::Spline _spline;
};

}  // namespace Game
