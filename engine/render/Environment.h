#pragma once
// The sky and the air: a vertical sky gradient behind everything and fog that fades distant surfaces
// into the sky's colour.
//
//     auto& env = scene.CreateObject("Environment").AddComponent<qv::Environment>();
//     env.settings.fogStart = 40;
//     env.settings.fogEnd = 220;
//
// The renderer uses the first live Environment of the drawn world; with none, these defaults.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qv {

struct EnvironmentSettings {
    /// Linear RGB of the sky at the top and at the bottom of the screen.
    Vec3 skyTop{0.22f, 0.50f, 0.95f};
    Vec3 skyBottom{0.80f, 0.88f, 1.0f};
    /// Linear RGB of the cube map that shiny edges reflect, seen from below its top: the rim light.
    Vec3 reflectionTop{0.22f, 0.50f, 0.95f};
    /// Linear RGB distant surfaces fade to; match the lower sky or the horizon shows a seam.
    Vec3 fogColor{0.78f, 0.86f, 1.0f};
    /// Metres from the camera where fog begins and where it is total. End at or below start turns fog off.
    float fogStart = 60;
    float fogEnd = 320;
    /// 0 to 1: fog amount at fogEnd (1 hides everything there).
    float fogDensity = 0.85f;
    /// World height in metres below which the air thickens into haze over 60 m (the city far below the
    /// track). Put it far below everything to turn haze off; above the track it greys the whole scene.
    float hazeHeight = -15;
    /// Linear RGB added to every lit surface: lifts the shadow band. Above ~0.3 the picture looks flat.
    Vec3 ambient{0.10f, 0.10f, 0.14f};
};

class Environment : public Component {
public:
    Environment() = default;
    explicit Environment(EnvironmentSettings s) : settings(s) {}
    ~Environment() override;

    EnvironmentSettings settings;

    static const std::vector<Environment*>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _liveIndex = -1;
};

}  // namespace qv
