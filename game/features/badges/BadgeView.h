#pragma once
// One badge: the root of a badge template, holding the mesh that the unlock stage and the badges popup show.
//
//     BadgeView& badge = settings.GetBadgeTemplate(i).Build(scene, &placeholder);
//     badge.Renderer()->Properties().SetFloat(ShaderProperties::CustomSunAffect(), 0);
//
// Lifetime: the renderer is followed by a checked handle; the template's copy owns it.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Game {

class BadgeView : public qv::Component {
public:
    void SetRenderer(qv::MeshRenderer* renderer) { _renderer = renderer; }
    /// The badge's mesh, or null when its model did not load.
    qv::MeshRenderer* Renderer() const { return _renderer.Get(); }

private:
    qv::Handle<qv::MeshRenderer> _renderer;
};

}  // namespace Game
