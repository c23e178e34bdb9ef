/*
 * Assembles the pick-up templates from shared pieces. Frame makes the root with its view, trigger,
 * visible child and sparkle; each plain builder then fills the visible child with a loaded model
 * or a mesh put together from primitives. Thrown variants run a plain builder first and hang a
 * trail on its result. Meshes made in code are shaped about the origin and then raised by half a
 * unit, the height at which the trigger, sparkle and trail also sit.
 */
#include "game/gameplay/collectables/CollectablesLayout.h"

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/TrailRenderer.h"

#include <cmath>
#include <memory>
#include <string>

namespace Game {
namespace {

/// Linear RGB of an sRGB hex colour.
qv::Vec4 Srgb(uint32_t rgb) {
    // Masks the low byte, so callers only shift. For 0x8a, 138 / 255 is 0.541, above the linear
    // segment, and the power curve gives about 0.254.
    auto channel = [](uint32_t v) {
        const float c = static_cast<float>(v & 0xFF) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), 1};
}

// Made on the first call and kept for the rest of the run, so all builders load through the same
// cache.
qv::ModelCache& Models() {
    static qv::ModelCache cache;
    return cache;
}

// One material serves every mesh made in code, so a change here shows on all of them; the kinds
// differ only by the colours put into their meshes.
qv::MaterialPtr Vinyl() {
    static const qv::MaterialPtr vinyl = [] {
        auto m = std::make_shared<qv::Material>();
        m->name = "pickups/vinyl";
        m->gloss = 0.8f;
        m->glossPower = 96;
        m->rim = 0.4f;
        return m;
    }();
    return vinyl;
}

/// The visible part: the baked prop, or a mesh made in code.
qv::GameObject& AddModel(qv::GameObject& visual, const std::string& prop) {
    return qv::InstantiateModel(Models().Load(qv::AssetPath("models/props/" + prop + ".glb").string()), visual);
}

// The mesh is moved into shared, read-only data, so all shaping, the lift included, has to be done
// before this call.
void AddMesh(qv::GameObject& visual, qv::MeshData mesh) {
    auto& renderer = visual.CreateChild("Mesh").AddComponent<qv::MeshRenderer>(
        std::make_shared<const qv::MeshData>(std::move(mesh)), Vinyl());
    renderer.SetOutline(true, 2.5f);
}

// The colour goes into the emitter's settings, while the burst count is handed to the
// ParticleEffect.
struct Sparkle {
    qv::Vec4 color{1, 0.9f, 0.5f, 1};
    int burst = 18;
};

qv::ParticleSettings SparkleSettings(qv::Vec4 color) {
    qv::ParticleSettings s = qv::ParticleEmitter::Sparkles();
    s.startColor = color;
    s.palette = {color, qv::Vec4(1, 1, 1, 1)};
    s.speed = 2.5f;
    s.lifetime = 0.45f;
    s.startSize = 0.3f;
    return s;
}

/// The common frame of a pick-up: view and trigger on the root, the visible part and the sparkle below it.
template <class V>
V& Frame(qv::Scene& scene, qv::GameObject* parent, const char* name, float radius, Sparkle sparkle) {
    qv::GameObject& root = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    auto& volume = root.AddComponent<qv::SphereCollider>(radius);
    volume.SetTrigger(true);
    // With the usual radius of 0.55 the sphere reaches from y = -0.05 to 1.05. It belongs to the
    // root, so bobbing and shrinking the visible part leave the touch area unchanged.
    volume.SetCenter({0, 0.5f, 0});
    qv::GameObject& visual = root.CreateChild("Visual");
    // A sibling of the visible part, not its child: the shrink that starts on collection would
    // otherwise scale the sparkle's object down too.
    qv::GameObject& fx = root.CreateChild("CollectFX");
    fx.SetLocalPosition({0, 0.5f, 0});
    fx.AddComponent<qv::ParticleEmitter>(SparkleSettings(sparkle.color));
    auto& view = root.AddComponent<V>();
    // The view gets its parts only now because it takes their addresses, so they have to exist
    // first.
    view.SetParts(&visual, ParticleEffect(&fx, sparkle.burst), &volume);
    return view;
}

/// A thrown item keeps a short glowing trail behind it while it flies.
template <class V>
V& WithTrail(V& view, qv::Vec4 color) {
    // Placed under the root, so the scale and height set on the visible part do not affect it.
    qv::GameObject& object = view.Owner().CreateChild("Trail");
    object.SetLocalPosition({0, 0.5f, 0});
    auto& trail = object.template AddComponent<qv::TrailRenderer>();
    trail.SetTime(0.22f);
    trail.SetWidth(0.35f);
    // Fades to the same colour at zero alpha, so the tail thins out without shifting towards
    // black.
    trail.SetColors(color, {color.r, color.g, color.b, 0});
    trail.SetEmitting(false);  // until the throw
    // Comes after SetTime, because SetTrail reads 0.22 from the trail as the length that PlayTrail
    // later restores.
    view.SetTrail(&trail);
    return view;
}

// Builds a ball with a white arrow on its -z side; `dir` mirrors the heights and angles of the
// bars, so one routine serves both directions.
qv::MeshData Arrow(qv::Vec4 body, bool up) {
    const qv::Vec4 white{1, 1, 1, 1};
    qv::MeshData mesh = qv::MeshShapes::Sphere(0.34f, body, 20, 14);
    const float dir = up ? 1.0f : -1.0f;
    qv::MeshShapes::Append(mesh, qv::MeshShapes::Box({0.07f, 0.13f, 0.05f}, white),
                           glm::translate(qv::Mat4(1), qv::Vec3(0, -0.05f * dir, -0.31f)));
    for (float side : {-1.0f, 1.0f}) {
        // The two bars of the arrow head. Pointing up, the right one sits at (0.07, 0.09) turned
        // by +45 degrees, so its top leans to the middle; pointing down, it sits at (0.07, -0.09)
        // turned by -45, so its bottom does.
        qv::Mat4 pose = glm::translate(qv::Mat4(1), qv::Vec3(0.07f * side, 0.09f * dir, -0.31f));
        // glm multiplies on the right, so the bar turns about its own centre and is then moved;
        // the reverse order would swing it around the ball's axis.
        pose = glm::rotate(pose, glm::radians(45.0f * side * dir), qv::Vec3(0, 0, 1));
        qv::MeshShapes::Append(mesh, qv::MeshShapes::Box({0.06f, 0.14f, 0.05f}, white), pose);
    }
    qv::MeshShapes::Append(mesh, qv::MeshShapes::Box({0.07f, 0.13f, 0.05f}, white),
                           glm::translate(qv::Mat4(1), qv::Vec3(0, -0.05f * dir, 0.31f)));
    return mesh;
}

/// Lifts a mesh made about the origin to a pick-up's floating height.
qv::MeshData Lifted(qv::MeshData mesh) {
    // The lift is baked into the vertices because the visible part's local height is not free:
    // ResetView sets it to 0 and the bobbing overwrites it.
    for (qv::Vec3& p : mesh.positions) p.y += 0.5f;
    // Bounds computed before the shift would still describe the mesh about the origin.
    mesh.ComputeBounds();
    return mesh;
}

}  // namespace

BallView& BuildEggTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Frame<BallView>(scene, parent, "Egg", 0.55f, {Srgb(0xfff4c8), 16});
    // No lift is applied to a loaded model here, unlike the meshes made in code.
    AddModel(view.LocalTransform(), "Egg");
    return view;
}

BallView& BuildSnarecapTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Frame<BallView>(scene, parent, "Snarecap", 0.55f, {Srgb(0xff6a6a), 16});
    qv::MeshData mesh = qv::MeshShapes::Sphere(0.3f, Srgb(0xffffff), 20, 14);
    // Coloured before the band is appended, so the gradient leaves the band's dark colour alone.
    // The band's ring radius equals the ball's 0.3, which makes its tube straddle the surface.
    qv::MeshShapes::Gradient(mesh, Srgb(0xffffff), Srgb(0xff4d5e));
    qv::MeshShapes::Append(mesh, qv::MeshShapes::Torus(0.3f, 0.04f, Srgb(0x241446)), glm::rotate(qv::Mat4(1), glm::radians(90.0f), qv::Vec3(1, 0, 0)));
    AddMesh(view.LocalTransform(), Lifted(std::move(mesh)));
    return view;
}

EnergyView& BuildEnergyTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Frame<EnergyView>(scene, parent, "Energy", 0.55f, {Srgb(0x6fd8ff), 18});
    AddModel(view.LocalTransform(), "Energy");
    return view;
}

KeyView& BuildKeyTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Frame<KeyView>(scene, parent, "Key", 0.55f, {Srgb(0xffd84a), 18});
    AddModel(view.LocalTransform(), "Key");
    return view;
}

GemView& BuildGemTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Frame<GemView>(scene, parent, "Gem", 0.55f, {Srgb(0x8ff7ff), 20});
    AddModel(view.LocalTransform(), "Gem");
    return view;
}

UpgraderView& BuildUpgraderTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Frame<UpgraderView>(scene, parent, "Upgrader", 0.55f, {Srgb(0x6dff9a), 20});
    AddMesh(view.LocalTransform(), Lifted(Arrow(Srgb(0x2fd06a), true)));
    return view;
}

DowngraderView& BuildDowngraderTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Frame<DowngraderView>(scene, parent, "Downgrader", 0.55f, {Srgb(0xff8a8a), 20});
    AddMesh(view.LocalTransform(), Lifted(Arrow(Srgb(0xff4d5e), false)));
    return view;
}

HealSphereView& BuildHealSphereTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Frame<HealSphereView>(scene, parent, "HealSphere", 0.55f, {Srgb(0xff9ad0), 20});
    qv::MeshData mesh = qv::MeshShapes::Sphere(0.32f, Srgb(0xff6fae), 20, 14);
    // Two crossed bars form a plus sign on both the front and the back, so it stays readable as
    // the item turns.
    for (float z : {-0.3f, 0.3f}) {
        qv::MeshShapes::Append(mesh, qv::MeshShapes::Box({0.06f, 0.16f, 0.05f}, Srgb(0xffffff)), glm::translate(qv::Mat4(1), qv::Vec3(0, 0, z)));
        qv::MeshShapes::Append(mesh, qv::MeshShapes::Box({0.16f, 0.06f, 0.05f}, Srgb(0xffffff)), glm::translate(qv::Mat4(1), qv::Vec3(0, 0, z)));
    }
    AddMesh(view.LocalTransform(), Lifted(std::move(mesh)));
    return view;
}

ThrowableView& BuildThrownEggTemplate(qv::Scene& scene, qv::GameObject* parent) {
    BallView& view = WithTrail(BuildEggTemplate(scene, parent), Srgb(0xfff1b0));
    // Set on the root, which holds the trigger: contact handlers such as
    // CollectableView::OnTriggerEnter read the tag from the collider's owner.
    view.Owner().SetTag("Ball");
    return view;
}

ThrowableView& BuildThrownSnarecapTemplate(qv::Scene& scene, qv::GameObject* parent) {
    BallView& view = WithTrail(BuildSnarecapTemplate(scene, parent), Srgb(0xff8080));
    view.Owner().SetTag("Ball");
    return view;
}

ThrowableView& BuildThrownEnergyTemplate(qv::Scene& scene, qv::GameObject* parent) {
    // No tag is set here or on the thrown key, so a check for "Ball" matches only the thrown egg
    // and snarecap.
    return WithTrail(BuildEnergyTemplate(scene, parent), Srgb(0x7fe4ff));
}

ThrowableView& BuildThrownKeyTemplate(qv::Scene& scene, qv::GameObject* parent) {
    return WithTrail(BuildKeyTemplate(scene, parent), Srgb(0xffe27a));
}

}  // namespace Game
