#pragma once
// Keeps a ring of city tiles around the hero, or around the boss once the battle is won, so that the backdrop
// city seems endless.
//
//     BindFromHierarchy<CityView>();
//     BindController<CityController>();   // created at start, active for every level type
//
// The tiles are CitySettings::TotalPatterns copies of the pattern template (BuildCityPatternView when the
// settings' template has no builder), all sharing one generated mesh, at the height DepthY. Every frame the
// cells within ClipPlane of the centre get a tile each, column by column; the tiles left over are hidden.
// GameEvents::EnvironmentPresetApplied tints them with the look's city colour.
//
// Lifetime: the mesh is generated once, in the constructor, from the shared random source.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/CitySettings.h"
#include "game/foundation/settings/EnvironmentSettings.h"
#include "game/gameplay/effects/CityView.h"

#include <vector>

namespace Game {

class CityController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    CityController(CityView& view, GameModel& model, const CitySettings& settings);

    void Update(float deltaTime) override;
    /// Lays the tiles out around the world point (x, z).
    void Layout(float x, float z);
    const std::vector<CityPatternView*>& Tiles() const { return _tiles; }
    /// The cell index of a coordinate: truncated towards zero after taking 1 from negative values.
    static int Cell(float value);

private:
    void LayoutAtOrigin() { Layout(0, 0); }
    void OnPresetApplied(const EnvironmentPreset* preset);

    CityView& _view;
    GameModel& _model;
    const CitySettings& _settings;
    std::vector<CityPatternView*> _tiles;
};

}  // namespace Game
