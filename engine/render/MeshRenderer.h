#pragma once
// Draws a mesh at its object's pose with a shared material and its own property block.
//
//     auto& body = hero.AddComponent<qv::MeshRenderer>(mesh, vinyl);
//     body.SetOutline(true, 3.0f);                       // characters wear an outline
//     body.Properties().SetFloat("_Highlight", 0.5f);    // this renderer only; `vinyl` is unchanged
//
// Lifetime: the renderer keeps its mesh and material alive. It is drawn while it is active and enabled and
// both are set. Renderers that share a mesh and a material are drawn together in one instanced call.
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace qv {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    /// A dense mesh's coarser copies are asked for here, so they are ready by its first picture.
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    ~MeshRenderer() override;

    const MeshPtr& Mesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }

    MaterialPropertyBlock& Properties() { return _properties; }
    const MaterialPropertyBlock& Properties() const { return _properties; }
    /// The value the renderer draws with: the block's, else the material's, else the default.
    Vec4 PropertyValue(int id) const;

    bool CastsShadows() const { return _castShadows; }
    void SetCastsShadows(bool on) { _castShadows = on; }
    bool ReceivesShadows() const { return _receiveShadows; }
    void SetReceivesShadows(bool on) { _receiveShadows = on; }

    bool HasOutline() const { return _outline; }
    /// Outline thickness in pixels of a 1080-pixel-wide screen (scaled with the screen's width), the same
    /// at every model scale and distance. Above ~8 the hull's corners show as spikes on sharp edges.
    float OutlineThickness() const { return _outlineThickness; }
    void SetOutline(bool on, float thickness = 3.0f) {
        _outline = on;
        _outlineThickness = thickness < 0 ? 0 : thickness;
    }
    /// Linear RGB of the outline; the game's dark violet unless set.
    Vec4 OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Vec4 color) { _outlineColor = color; }

    /// Every active and enabled renderer of every world, in an order fixed by the enables and disables.
    static const std::vector<MeshRenderer*>& Live();

    /// Has the meshes of every renderer under `root`, shown or not, uploaded ahead of their first picture, a
    /// few thousand triangles a picture: a part of the scene that appears at once (a row of walls rising)
    /// would otherwise upload all of itself in that one picture. A mesh uploaded so is kept until it is drawn.
    static void UploadAhead(const GameObject& root);
    /// Asks kept waiting at most; past it the oldest are forgotten.
    static constexpr size_t kUploadsAheadWaiting = 1024;
    /// The next mesh that UploadAhead asked for and that is still alive; null once none waits. The renderer
    /// takes them.
    static MeshPtr NextUploadAhead();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MeshPtr _mesh;
    MaterialPtr _material;
    MaterialPropertyBlock _properties;
    bool _castShadows = true;
    bool _receiveShadows = true;
    bool _outline = false;
    float _outlineThickness = 3.0f;
    Vec4 _outlineColor{0.018f, 0.007f, 0.058f, 1};  // #241446 in linear light
    int _liveIndex = -1;
};

}  // namespace qv
