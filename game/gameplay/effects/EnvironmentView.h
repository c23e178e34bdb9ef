#pragma once
// The level's sky, air and sun: the scene's Environment and Sun, which the renderer reads.
//
//     EnvironmentView& look = BuildEnvironmentView(scene, nullptr);
//     look.Apply(preset);
//
// Lifetime: owns nothing but its components; EnvironmentController drives it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/foundation/settings/EnvironmentSettings.h"

namespace qv {
class Environment;
class Sun;
}  // namespace qv

namespace Game {

class EnvironmentView : public qv::Component {
public:
    void SetParts(qv::Environment& environment, qv::Sun& sun);
    void Apply(const EnvironmentPreset& preset);
    const EnvironmentPreset* Applied() const { return _applied; }
    qv::Environment& Air() const { return *_environment; }
    qv::Sun& Light() const { return *_sun; }

private:
    qv::Environment* _environment = nullptr;
    qv::Sun* _sun = nullptr;
    const EnvironmentPreset* _applied = nullptr;
};

EnvironmentView& BuildEnvironmentView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
