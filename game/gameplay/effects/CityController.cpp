/*
 * Covers the ground around a moving centre with a fixed pool of tiles built once in the
 * constructor. Each Update picks the centre from the model and hands it to Layout, which reassigns
 * the whole pool from scratch, so no tile keeps its cell between frames. Level loads and restarts
 * lay the pool out around the origin, and an applied environment look recolours the tiles.
 */
#include "game/gameplay/effects/CityController.h"

#include "game/foundation/city/CityMeshGenerator.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/gameplay/effects/ColorText.h"

#include <cmath>
#include <memory>

namespace Game {

CityController::CityController(CityView& view, GameModel& model, const CitySettings& settings)
    : _view(view), _model(model), _settings(settings) {
    auto mesh = std::make_shared<qv::MeshData>(CityMeshGenerator::Generate(
        _settings.PatternGridSize(), _settings.Spacing, {_settings.HeightRange.Min, _settings.HeightRange.Max},
        {_settings.SizeRange.Min, _settings.SizeRange.Max}, {_settings.OffsetRange.Min, _settings.OffsetRange.Max}));
    auto& parent = _view.Owner();
    for (int i = 0; i < _settings.TotalPatterns(); ++i) {
        CityPatternView& tile = _settings.PatternTemplate ? _settings.PatternTemplate.Build(parent.GetScene(), &parent)
                                                          : BuildCityPatternView(parent.GetScene(), &parent);
        tile.SetMesh(mesh);
        tile.Owner().SetLocalPosition({0, _settings.DepthY, 0});
        _tiles.push_back(&tile);
    }
    LayoutAtOrigin();
    AddListener(LevelEvents::Loaded, {this, &CityController::LayoutAtOrigin});
    AddListener(LevelEvents::Restart, {this, &CityController::LayoutAtOrigin});
    AddListener(GameEvents::EnvironmentPresetApplied, Zelmo::Callback<const EnvironmentPreset*>{this, &CityController::OnPresetApplied});
}

// Subtracting 1 first keeps the cells either side of zero apart: 0.4 gives 0, while -0.4 becomes
// -1.4 and gives -1. A whole negative number moves one further, so -1 gives -2.
int CityController::Cell(float value) {
    return static_cast<int>(std::trunc(value < 0 ? value - 1 : value));
}

void CityController::Update(float) {
    const bool finale = _model.LevelState == LevelState::BattleWin || _model.LevelState == LevelState::Completed;
    const qv::Vec3 centre = finale ? _model.BossPosition : _model.HeroPosition;
    Layout(centre.x, centre.z);
}

void CityController::Layout(float x, float z) {
    const float s = _settings.PatternSize(), r = _settings.ClipPlane;
    // With tiles of 10 and a clip distance of 15 around 0, the edges -1.5 and 1.5 give cells -2 to
    // 1, four per axis and sixteen tiles in all.
    const int i0 = Cell((x - r) / s), i1 = Cell((x + r) / s);
    const int k0 = Cell((z - r) / s), k1 = Cell((z + r) / s);
    size_t next = 0;
    // When the pool is smaller than the range, the cells with the highest i, then the highest k,
    // stay empty.
    for (int i = i0; i <= i1; ++i)
        for (int k = k0; k <= k1 && next < _tiles.size(); ++k) {
            auto* tile = _tiles[next++];
            tile->Show();
            tile->Owner().SetLocalPosition({s * static_cast<float>(i), _settings.DepthY, s * static_cast<float>(k)});
        }
    for (; next < _tiles.size(); ++next) _tiles[next]->Hide();
}

void CityController::OnPresetApplied(const EnvironmentPreset* preset) {
    // Without a look the tiles keep their present tint.
    if (!preset) return;
    const qv::Vec4 tint = ParseColor(preset->CityTint);
    for (auto* tile : _tiles) tile->SetTint(tint);
}

}  // namespace Game
