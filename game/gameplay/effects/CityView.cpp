/*
 * Builds the city's parent object and its tiles, and passes mesh and tint on to a tile's renderer.
 * Until SetRenderer has run, both setters do nothing.
 */
#include "game/gameplay/effects/CityView.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace Game {

void CityPatternView::SetMesh(qv::MeshPtr mesh) {
    if (_renderer) _renderer->SetMesh(std::move(mesh));
}

void CityPatternView::SetTint(qv::Vec4 linearColor) {
    // The tint goes into this renderer's own properties, because the facade material is shared by
    // the tiles built here.
    if (_renderer) _renderer->Properties().SetColor("_Color", linearColor);
}

CityView& BuildCityView(qv::Scene& scene, qv::GameObject* parent) {
    auto& root = parent ? parent->CreateChild("City") : scene.CreateObject("City");
    return root.AddComponent<CityView>();
}

CityPatternView& BuildCityPatternView(qv::Scene& scene, qv::GameObject* parent) {
    // Created on the first call and kept for the rest of the program, so later tiles reuse the
    // same material.
    static const qv::MaterialPtr kFacade = [] {
        auto m = std::make_shared<qv::Material>();
        m->name = "city/facade";
        m->gloss = 0.15f;
        m->rim = 0.1f;
        return m;
    }();
    auto& object = parent ? parent->CreateChild("CityPattern") : scene.CreateObject("CityPattern");
    auto& renderer = object.AddComponent<qv::MeshRenderer>(nullptr, kFacade);
    renderer.SetCastsShadows(false);
    renderer.SetReceivesShadows(false);
    auto& view = object.AddComponent<CityPatternView>();
    view.SetRenderer(renderer);
    return view;
}

}  // namespace Game
