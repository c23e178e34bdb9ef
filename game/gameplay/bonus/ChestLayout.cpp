#include "game/gameplay/bonus/ChestLayout.h"

#include "engine/assets/ModelInstance.h"
#include "engine/particles/ParticleEmitter.h"
#include "framework/animation/TweenGroup.h"
#include "framework/animation/TweenRotation.h"
#include "framework/animation/TweenScaleVector.h"

namespace Game {
namespace {

constexpr const char* kChestModel = "models/props/BonusChest.glb";
/// The baked chest is 1.2 m wide; at this size it stands about as tall as a Large monster.
constexpr float kChestScale = 1.9f;
/// Metres above the chest's foot where its open mouth is, at kChestScale.
constexpr float kMouthHeight = 1.3f;

qv::Vec4 Rgb(float r, float g, float b) { return {r, g, b, 1}; }

/// Gems and glints thrown up out of the open chest, raining back down around it.
qv::ParticleSettings GemsFountain() {
    qv::ParticleSettings s = qv::ParticleEmitter::Confetti();
    s.look = qv::ParticleLook::Paper;
    s.shape = qv::ParticleShape::Sphere;
    s.shapeSize = {0.6f, 0, 0};
    s.rate = 55;
    s.lifetime = 1.7f;
    s.lifetimeJitter = 0.25f;
    s.speed = 9;
    s.speedJitter = 0.3f;
    s.direction = {0, 1, 0};
    s.spreadDegrees = 28;
    s.gravity = {0, -11, 0};
    s.drag = 0.2f;
    s.startSize = 0.42f;
    s.endSize = 0.3f;
    s.spin = 540;
    s.palette = {Rgb(0.25f, 0.9f, 1.0f), Rgb(1.0f, 0.3f, 0.75f), Rgb(0.55f, 1.0f, 0.45f), Rgb(1.0f, 0.85f, 0.25f)};
    s.maxParticles = 260;
    return s;
}

qv::ParticleSettings FountainGlints() {
    qv::ParticleSettings s = qv::ParticleEmitter::Sparkles();
    s.look = qv::ParticleLook::Star;
    s.shape = qv::ParticleShape::Sphere;
    s.shapeSize = {0.8f, 0, 0};
    s.rate = 26;
    s.lifetime = 1.2f;
    s.speed = 6;
    s.direction = {0, 1, 0};
    s.spreadDegrees = 35;
    s.gravity = {0, -6, 0};
    s.startSize = 0.5f;
    s.startColor = {1, 0.95f, 0.7f, 1};
    s.palette = {};
    s.maxParticles = 90;
    return s;
}

/// The flash of light as the lid flies up.
qv::ParticleSettings OpenBurst() {
    qv::ParticleSettings s = qv::ParticleEmitter::Sparkles();
    s.look = qv::ParticleLook::Star;
    s.shape = qv::ParticleShape::Sphere;
    s.shapeSize = {1.2f, 0, 0};
    s.speed = 7;
    s.lifetime = 0.8f;
    s.startSize = 0.75f;
    s.startColor = {1, 0.9f, 0.45f, 1};
    s.palette = {Rgb(1, 0.9f, 0.45f), Rgb(1, 1, 1)};
    s.maxParticles = 120;
    return s;
}

}  // namespace

ChestView& BuildChestView(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models) {
    qv::GameObject& root = parent ? parent->CreateChild("BonusChest") : scene.CreateObject("BonusChest");

    // The baked chest faces +z; the squad walks in from behind the arena's centre, so it is turned to face them.
    qv::GameObject& body = root.CreateChild("Body");
    body.SetLocalRotation(qv::EulerToQuat({0, 180, 0}));
    qv::GameObject& model = qv::InstantiateModel(models.Load(kChestModel), body);
    model.SetLocalScale(qv::Vec3(kChestScale));

    // Opening: the lid swings back about its hinge with an overshoot while the chest squashes and springs back.
    qv::GameObject& animations = root.CreateChild("OpenAnimation");
    std::vector<Zelmo::Tween*> parts;
    if (qv::GameObject* lid = model.Find("Lid")) {
        auto& swing = animations.AddComponent<Zelmo::TweenRotation>();
        swing.SetTarget(*lid);
        swing.SetValues({0, 0, 0}, {-112, 0, 0});
        swing.SetTimings({0.55f, 0.08f});
        swing.SetEasing(Zelmo::EasingType::BackOut);
        parts.push_back(&swing);
    }
    auto& squash = animations.AddComponent<Zelmo::TweenScaleVector>();
    squash.SetTarget(body);
    squash.SetValues({1, 1, 1}, {1.14f, 0.82f, 1.14f});
    squash.SetTimings({0.45f, 0});
    squash.SetEasing(Zelmo::EasingType::Curve);
    squash.SetCurve(Zelmo::AnimationCurve({{0, 0, 0, 8}, {0.2f, 1, 0, 0}, {0.55f, -0.35f, 0, 0}, {1, 0, 0, 0}}));
    parts.push_back(&squash);
    auto& open = animations.AddComponent<Zelmo::TweenGroup>();
    open.SetTweens(parts);

    qv::GameObject& mouth = root.CreateChild("Mouth");
    mouth.SetLocalPosition({0, kMouthHeight, 0});
    qv::GameObject& fountain = mouth.CreateChild("GemsFountain");
    fountain.AddComponent<qv::ParticleEmitter>(GemsFountain());
    fountain.CreateChild("Glints").AddComponent<qv::ParticleEmitter>(FountainGlints());
    qv::GameObject& burst = mouth.CreateChild("OpenFX");
    burst.AddComponent<qv::ParticleEmitter>(OpenBurst());

    ChestView::Parts chest;
    chest.OpenAnimation = &open;
    chest.OpenFX = ParticleEffect(&burst, 70);
    chest.GemsFountainFX = ParticleEffect(&fountain, 40);
    // Rockets either side of the chest, outer pair first, so the salvo crosses over it.
    const float sides[] = {-2.4f, 2.4f, -1.3f, 1.3f};
    for (float x : sides) {
        qv::GameObject& rocket = root.CreateChild("Firework");
        rocket.SetLocalPosition({x, 0.4f, -1.4f});
        qv::ParticleSettings s = qv::ParticleEmitter::Fireworks();
        s.rate = 0;  // one rocket a launch, fired by the controller
        s.shape = qv::ParticleShape::Point;
        s.lifetime = 0.6f;  // bursts as the controller's explosion cue comes (ChestSettings::FireworksLifetime)
        s.lifetimeJitter = 0;
        s.speed = 8;
        s.direction = glm::normalize(qv::Vec3{-x * 0.04f, 1, 0});
        s.spreadDegrees = 4;
        rocket.AddComponent<qv::ParticleEmitter>(s);
        chest.Fireworks.emplace_back(&rocket, 1);
    }

    auto& view = root.AddComponent<ChestView>();
    view.SetParts(std::move(chest));
    view.ResetState();
    root.SetActive(false);
    return view;
}

}  // namespace Game
