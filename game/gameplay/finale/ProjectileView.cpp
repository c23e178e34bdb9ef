#include "game/gameplay/finale/ProjectileView.h"

#include "engine/particles/ParticleEmitter.h"
#include "game/gameplay/effects/ColorText.h"

#include <stdexcept>

namespace Game {

void ProjectileView::Initialize(Parts parts) {
    if (!parts.projectileTransform || !parts.hit || !parts.flash || !parts.projectile)
        throw std::invalid_argument("ProjectileView: the moving transform and the hit, flash and projectile effects are needed");
    _parts = std::move(parts);
    _parts.projectile->Owner().SetActive(false);
}

void ProjectileView::Play() {
    _parts.projectile->Owner().SetActive(true);
    _parts.projectile->SetEmitting(true);
    _parts.projectile->Burst(6);
    for (auto* trail : _parts.trails) trail->SetEmitting(true);
}

void ProjectileView::Stop() {
    _parts.projectile->SetEmitting(false);
    _parts.projectile->Clear();
    _parts.projectile->Owner().SetActive(false);
    // The trails stop emitting only: what they left behind fades by itself.
    for (auto* trail : _parts.trails) trail->SetEmitting(false);
}

void ProjectileView::Clear() {
    for (auto* effect : {_parts.hit, _parts.flash, _parts.projectile}) {
        effect->SetEmitting(false);
        effect->Clear();
    }
    for (auto* trail : _parts.trails) {
        trail->SetEmitting(false);
        trail->Clear();
    }
    _parts.projectile->Owner().SetActive(false);
}

void ProjectileView::PlayFlash() { _parts.flash->Burst(18); }
void ProjectileView::PlayHit() { _parts.hit->Burst(30); }

ProjectileView& BuildProjectileView(qv::GameObject& monster, const std::string& coreColor, const std::string& glowColor) {
    const qv::Vec4 core = ParseColor(coreColor), glow = ParseColor(glowColor);
    auto& root = monster.CreateChild("Projectile");
    auto& moving = root.CreateChild("Flight");

    qv::ParticleSettings ball;
    ball.look = qv::ParticleLook::Glow;
    ball.shape = qv::ParticleShape::Sphere;
    ball.shapeSize = qv::Vec3(0.08f);
    ball.rate = 90;
    ball.lifetime = 0.12f;
    ball.speed = 0.3f;
    ball.startSize = 0.6f;
    ball.endSize = 0.25f;
    ball.palette = {core, glow};
    ball.maxParticles = 40;

    qv::ParticleSettings trail = ball;
    trail.rate = 60;
    trail.lifetime = 0.35f;
    trail.startSize = 0.35f;
    trail.endSize = 0;
    trail.palette = {glow};
    trail.maxParticles = 60;

    qv::ParticleSettings flash;
    flash.look = qv::ParticleLook::Star;
    flash.lifetime = 0.2f;
    flash.speed = 3;
    flash.drag = 4;
    flash.startSize = 0.45f;
    flash.palette = {core, glow};
    flash.maxParticles = 40;

    qv::ParticleSettings hit = flash;
    hit.look = qv::ParticleLook::Glow;
    hit.lifetime = 0.35f;
    hit.speed = 5;
    hit.startSize = 0.5f;
    hit.maxParticles = 60;

    ProjectileView::Parts parts;
    parts.projectileTransform = &moving;
    parts.projectile = &moving.CreateChild("Ball").AddComponent<qv::ParticleEmitter>(ball);
    parts.trails = {&moving.AddComponent<qv::ParticleEmitter>(trail)};
    parts.flash = &root.CreateChild("Flash").AddComponent<qv::ParticleEmitter>(flash);
    parts.hit = &root.CreateChild("Hit").AddComponent<qv::ParticleEmitter>(hit);
    auto& view = root.AddComponent<ProjectileView>();
    view.Initialize(std::move(parts));
    return view;
}

}  // namespace Game
