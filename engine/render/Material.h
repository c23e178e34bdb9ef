#pragma once
// How a surface is shaded. Materials are shared between renderers and never changed per renderer:
// per-renderer values go into the renderer's MaterialPropertyBlock instead.
//
//     auto vinyl = std::make_shared<qv::Material>();
//     vinyl->name = "monster/vinyl";
//     vinyl->color = {1.0f, 0.55f, 0.2f, 1};
//     renderer.SetMaterial(vinyl);
//
// Lifetime: shared by pointer; a renderer keeps its material alive, so releasing one still on screen is safe.
#include "engine/math/Math.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace qv {

enum class BlendMode {
    Opaque,       // depth-written, drawn first
    Transparent,  // straight alpha, drawn after opaque surfaces, far to near
    Additive,     // glows and light shafts: adds colour, writes no depth
};

struct Material {
    std::string name;
    /// Linear RGBA multiplied with vertex colours and the texture; the default of "_Color".
    Vec4 color{1, 1, 1, 1};
    /// Optional; sampled with the mesh's uvs. Null draws vertex colour times `color`.
    ImagePtr texture;
    BlendMode blend = BlendMode::Opaque;
    /// 0 to 1: strength of the small specular highlight (vinyl toys ~0.6, ground ~0.1).
    float gloss = 0.5f;
    /// Exponent of the highlight: higher is smaller and sharper. Below 2 it smears over the whole side.
    float glossPower = 48;
    /// 0 to 1: strength of the bright rim on edges facing away from the camera. High values wash out silhouettes.
    float rim = 0.35f;
    /// 0 to 1: where the light band turns to the shadow band; 0.5 splits a sphere in half.
    /// Values near 0 or 1 leave almost everything lit or shadowed.
    float bandThreshold = 0.45f;
    /// 0 to 1: width of the soft edge between the two bands. 0 gives a hard, aliased edge.
    float bandSoftness = 0.12f;
    /// Ignores the sun and fog entirely (sky props, interface models). "_CustomSunAffect" blends in between.
    bool unlit = false;
    /// Both faces drawn (flags, paper). Off for closed meshes: it doubles their cost.
    bool doubleSided = false;
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace qv
