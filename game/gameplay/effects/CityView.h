#pragma once
// The backdrop city far below the track: a parent object holding a ring of pattern tiles, each one block of
// generated buildings. CityController moves the tiles around the hero so that the city seems endless.
//
//     CityView& city = BuildCityView(scene, nullptr);
//     CityPatternView& tile = BuildCityPatternView(scene, &city.Owner());
//     tile.SetMesh(mesh);  tile.Show();  tile.Hide();
//
// Lifetime: the tiles are children of the city view and share one mesh, which their renderers keep alive.
#include "engine/math/Math.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace qv {
class MeshRenderer;
}

namespace Game {

class CityView : public qv::Component {};

class CityPatternView : public qv::Component {
public:
    void SetRenderer(qv::MeshRenderer& renderer) { _renderer = &renderer; }
    void SetMesh(qv::MeshPtr mesh);
    /// Multiplies the buildings' colours (the look's city tint).
    void SetTint(qv::Vec4 linearColor);
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    bool IsShown() const { return Owner().ActiveSelf(); }

private:
    qv::MeshRenderer* _renderer = nullptr;
};

CityView& BuildCityView(qv::Scene& scene, qv::GameObject* parent);
/// A tile: a renderer without shadows (the city is far below and fogged), waiting for its mesh.
CityPatternView& BuildCityPatternView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
