/*
 * Copies a preset's colours, fog and sun angles into the scene's Environment and Sun components,
 * which BuildEnvironmentView creates and hands over through SetParts.
 */
#include "game/gameplay/effects/EnvironmentView.h"

#include "engine/render/Environment.h"
#include "engine/render/Sun.h"
#include "game/gameplay/effects/ColorText.h"

namespace Game {

void EnvironmentView::SetParts(qv::Environment& environment, qv::Sun& sun) {
    _environment = &environment;
    _sun = &sun;
}

// Both parts are used unchecked, so SetParts must come first.
void EnvironmentView::Apply(const EnvironmentPreset& preset) {
    auto& air = _environment->settings;
    air.skyTop = ParseColor3(preset.SkyMaterial.Top);
    air.skyBottom = ParseColor3(preset.SkyMaterial.Bottom);
    air.reflectionTop = ParseColor3(preset.ReflectionTexture().Top);
    air.fogColor = ParseColor3(preset.FogColor);
    air.fogStart = preset.FogStart;
    air.fogEnd = preset.FogEnd;
    air.fogDensity = preset.FogDensity;
    air.hazeHeight = preset.HazeHeight;
    air.ambient = ParseColor3(preset.Ambient);
    // The factor can lift a channel past 1: a parsed 1.0 becomes 1.08.
    _sun->lightColor = ParseColor3(preset.SunColor) * 1.08f;
    _sun->shadowColor = ParseColor3(preset.ShadowColor);
    _sun->Owner().SetEulerAngles({preset.SunPitch, preset.SunYaw, 0});
    // Keeps the address, not a copy: the caller's preset must outlive its use through Applied().
    _applied = &preset;
}

EnvironmentView& BuildEnvironmentView(qv::Scene& scene, qv::GameObject* parent) {
    auto& root = parent ? parent->CreateChild("Environment") : scene.CreateObject("Environment");
    auto& environment = root.AddComponent<qv::Environment>();
    // The sun gets an object of its own because Apply rotates the sun's owner; on the root, that
    // would turn the whole environment object.
    auto& sun = root.CreateChild("Sun").AddComponent<qv::Sun>();
    auto& view = root.AddComponent<EnvironmentView>();
    view.SetParts(environment, sun);
    return view;
}

}  // namespace Game
