#pragma once
// The one sun: it lights and shadows the world along its object's forward (+z).
//
//     auto& sun = world.CreateObject("Sun").AddComponent<qv::Sun>();
//     sun.Owner().SetEulerAngles({50, -30, 0});   // light falls down and across the track
//
// The renderer uses the first live Sun of the drawn world; with none, surfaces get an even light from above.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qv {

class Sun : public Component {
public:
    ~Sun() override;

    /// Linear RGB of fully lit surfaces (multiplied into the surface colour).
    Vec3 lightColor{1.08f, 1.02f, 0.95f};
    /// Linear RGB of the shadow band and cast shadows: violet, never black.
    Vec3 shadowColor{0.52f, 0.45f, 0.78f};
    bool castShadows = true;
    /// Metres in front of the camera that the shadow map covers. Larger covers more of the track but
    /// blurs every shadow; below ~15 shadows pop in close to the hero.
    float shadowDistance = 45;
    /// Texels of the square shadow map for a picture 1920 pixels tall; smaller pictures get proportionally
    /// fewer (a power of two, at least 512). 2048 is crisp on phones; 4096 costs four times the fill.
    int shadowMapSize = 2048;

    /// Unit direction the light travels (its object's forward).
    Vec3 Direction() const;

    static const std::vector<Sun*>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _liveIndex = -1;
};

}  // namespace qv
