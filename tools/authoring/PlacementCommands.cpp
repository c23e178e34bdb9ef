/*
 * Scatters objects on or inside a sphere, and builds a city mesh from a component's grid settings.
 * Both sphere placements draw from the shared random generator, so each call gives a new
 * arrangement. For the city, Generate takes its box count from PatternGrid, which derives it from
 * PatternSize.
 */
#include "tools/authoring/PlacementCommands.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/city/CityMeshGenerator.h"

#include <cmath>
#include <memory>

namespace Game::Authoring {

namespace {
/// A uniform direction: a point of a cube, kept when inside the unit ball and not at its centre.
qv::Vec3 InsideUnitSphere(qv::Random& random) {
    for (;;) {
        const qv::Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const float length2 = glm::dot(p, p);
        // The lower bound keeps MakeOn from normalizing a vector of almost no length.
        if (length2 <= 1 && length2 > 1e-6f) return p;
    }
}
}  // namespace

void SphereMaker::SetChildren(std::vector<qv::GameObject*> children) {
    _children.clear();
    for (qv::GameObject* child : children) _children.emplace_back(child);
}

// Children whose handle no longer resolves are skipped.
void SphereMaker::MakeOn() {
    for (auto& child : _children)
        if (qv::GameObject* object = child.Get()) object->SetLocalPosition(glm::normalize(InsideUnitSphere(qv::SharedRandom())) * _radius);
}

void SphereMaker::MakeInside() {
    for (auto& child : _children)
        if (qv::GameObject* object = child.Get()) object->SetLocalPosition(InsideUnitSphere(qv::SharedRandom()) * _radius);
}

float CityComponent::PatternSize() const {
    // A grid of one box has no gaps to share the clip plane among: the pattern is one spacing wide.
    if (GridSize <= 1 || !(Spacing > 0)) return Spacing;
    const float gaps = static_cast<float>(GridSize - 1);
    // With GridSize 12, Spacing 10 and ClipPlane 110: 10 * 110 * 2 / 11 = 200, divided by 10 is
    // 20, so the pattern is 30 wide. PatternGrid then gives (30 - 10) / 10 = 2.
    return Spacing + std::nearbyint(Spacing * ClipPlane * 2 / gaps) / Spacing;
}

int32_t CityComponent::PatternGrid() const {
    // Written as a negation so that a NaN spacing also gives 0, which Generate refuses.
    if (!(Spacing > 0)) return 0;
    const int32_t grid = static_cast<int32_t>(std::ceil((PatternSize() - Spacing) / Spacing));
    return grid < 1 ? 1 : grid;
}

bool CityComponent::Generate() {
    const int32_t grid = PatternGrid();
    if (grid <= 0) {
        qv::Log::Warning("[CityComponent] Spacing {} builds no city", Spacing);
        return false;
    }
    // A repeated call reuses the renderer and replaces its mesh, keeping a material that was
    // already set.
    qv::MeshRenderer* holder = MeshFilter.Get();
    if (!holder) holder = &Owner().AddComponent<qv::MeshRenderer>();
    MeshFilter = holder;
    holder->SetMesh(std::make_shared<qv::MeshData>(CityMeshGenerator::Generate(grid, Spacing, HeightRange, SizeRange, OffsetRange)));
    if (!holder->GetMaterial()) holder->SetMaterial(std::make_shared<qv::Material>());
    return true;
}

}  // namespace Game::Authoring
