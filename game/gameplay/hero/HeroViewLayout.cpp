#include "game/gameplay/hero/HeroViewLayout.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Game {

namespace {
// The character models stand about 1.5 m tall on y = 0; the capsule covers them from the feet up, slimmer
// than their shoulders so that grazing an obstacle's edge does not count as a hit.
constexpr float kCapsuleRadius = 0.32f;
constexpr float kCapsuleHeight = 1.5f;

qv::ParticleSettings UpgradeBurst() {
    qv::ParticleSettings s = qv::ParticleEmitter::Sparkles();
    s.rate = 0;
    s.shape = qv::ParticleShape::Sphere;
    s.shapeSize = qv::Vec3(0.5f);
    s.lifetime = 0.9f;
    s.speed = 4.5f;
    s.spreadDegrees = 75;
    s.gravity = {0, -5, 0};
    s.drag = 1.2f;
    s.startSize = 0.5f;
    s.maxParticles = 160;
    s.startColor = {1.0f, 1.0f, 1.0f, 1};
    s.endColor = {1.0f, 0.85f, 0.3f, 0};
    // Gold, mint and sky sparks: a level-up reads as a reward, not as a hit.
    s.palette = {{1.0f, 0.86f, 0.3f, 1}, {0.45f, 1.0f, 0.7f, 1}, {0.5f, 0.8f, 1.0f, 1}};
    return s;
}
}  // namespace

HeroView& BuildHeroView(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& hero = scene.CreateObject("Hero", parent);
    hero.SetTag(HeroView::kTag);
    auto& body = hero.AddComponent<qv::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& capsule = hero.AddComponent<qv::CapsuleCollider>(kCapsuleRadius, kCapsuleHeight);
    capsule.SetCenter({0, kCapsuleHeight * 0.5f, 0});
    capsule.SetTrigger(true);

    qv::GameObject& fxObject = hero.CreateChild("UpgradeFX");
    fxObject.SetLocalPosition({0, 0.8f, 0});
    auto& fx = fxObject.AddComponent<qv::ParticleEmitter>(UpgradeBurst());

    auto& view = hero.AddComponent<HeroView>();
    view.SetParts(&body, &fx);
    return view;
}

}  // namespace Game
