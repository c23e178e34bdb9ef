/*
 * Turns an orb colour or a projectile type into three particle effects and hands them out in two
 * ways: as named templates in a catalog, or already built into a view under a monster's object.
 * Both ways go through OrbDataOf or ProjectileDataOf, so an effect looks the same whichever way it
 * is made. A type picks its colours, these go into particle settings, and the settings are wrapped
 * in builders that make a new emitter at each call.
 */
#include "game/gameplay/finale/ShotsLayout.h"

#include "engine/particles/ParticleEmitter.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/foundation/settings/OrbsSettings.h"
#include "game/foundation/settings/ProjectilesSettings.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/finale/OrbView.h"
#include "game/gameplay/finale/ProjectileView.h"

#include <cctype>

namespace Game {

namespace {

using EffectBuilder = TemplateCatalog::Builder<qv::ParticleEmitter>;

/// A hot core and the glow around it (sRGB).
struct Colours {
    const char* core;
    const char* glow;
};

// The first colour is the core and the second the glow, both parsed later by ParseColor. The
// return after the switch serves a value that has no case of its own, which then gets a white core
// with a pale orange glow.
Colours OrbColours(OrbType type) {
    switch (type) {
    case OrbType::Orange: return {"#fff3c2", "#ff9a2e"};
    case OrbType::Green: return {"#f0ffe0", "#52d96a"};
    case OrbType::Blue: return {"#e8fbff", "#3fb2ff"};
    case OrbType::Purple: return {"#f4ecff", "#9c63ff"};
    case OrbType::Pink: return {"#fff0f6", "#ff5aa5"};
    case OrbType::Yellow: return {"#fffbe0", "#ffd23a"};
    }
    return {"#ffffff", "#ffd0a0"};
}

// Types listed together share one pair of colours. Fireball and FireballSmall then differ by
// ShotSize alone, while IceBall, Icicle and Snowball end up with equal settings and differ only in
// their effect names.
Colours ShotColours(ProjectileType type) {
    switch (type) {
    case ProjectileType::FireballSmall:
    case ProjectileType::Fireball: return {"#fff2b0", "#ff7a2e"};
    case ProjectileType::BlackHole: return {"#e9d8ff", "#5b2aa8"};
    case ProjectileType::Blue:
    case ProjectileType::BlueSmall: return {"#e6f6ff", "#3f9cff"};
    case ProjectileType::Darkness: return {"#d9c9ff", "#3b1f6e"};
    case ProjectileType::Electro:
    case ProjectileType::ElectroBall:
    case ProjectileType::ElectroSmall: return {"#fffde0", "#ffd93b"};
    case ProjectileType::Green: return {"#efffd9", "#52d44a"};
    case ProjectileType::GreenBlue: return {"#e0fff6", "#2fc9b0"};
    case ProjectileType::IceBall:
    case ProjectileType::Icicle:
    case ProjectileType::Snowball: return {"#ffffff", "#9fe3ff"};
    case ProjectileType::Pink: return {"#fff0f8", "#ff6fb5"};
    case ProjectileType::Poison: return {"#f2ffd0", "#9bd11e"};
    case ProjectileType::Purple: return {"#f6e6ff", "#b05cff"};
    }
    return {"#ffffff", "#ffd0a0"};
}

/// The small shots of the first evolutions are smaller throughout.
float ShotSize(ProjectileType type) {
    return type == ProjectileType::FireballSmall || type == ProjectileType::BlueSmall || type == ProjectileType::ElectroSmall
               ? 0.7f
               : 1.0f;
}

// The returned builder owns its copies of the name and the settings, so it stays valid after the
// function that filled them has returned. Calling it does not change them: every emitter built
// from it starts from the same settings.
EffectBuilder Effect(std::string name, qv::ParticleSettings settings) {
    return [name = std::move(name), settings = std::move(settings)](qv::Scene& scene, qv::GameObject* parent) -> qv::ParticleEmitter& {
        return scene.CreateObject(name, parent).AddComponent<qv::ParticleEmitter>(settings);
    };
}

// Carries the builders from OrbEffectsOf to OrbDataOf. OrbEffectsOf fills it by position, so the
// order of the members matters: all three have the same type, and a swap would still compile.
struct OrbEffects {
    EffectBuilder charge, sphere, nova;
};

OrbEffects OrbEffectsOf(OrbType type) {
    const Colours colours = OrbColours(type);
    const qv::Vec4 core = ParseColor(colours.core), glow = ParseColor(colours.glow);
    qv::ParticleSettings charge;
    charge.look = qv::ParticleLook::Glow;
    charge.shape = qv::ParticleShape::Sphere;
    charge.shapeSize = qv::Vec3(0.25f);
    // At 90 particles a second living 0.4 seconds, about 36 are alive at once, well below the cap
    // of 100.
    charge.rate = 90;
    charge.lifetime = 0.4f;
    charge.speed = 0.7f;
    charge.drag = 2;
    charge.startSize = 0.95f;
    charge.endSize = 0.25f;
    charge.palette = {core, glow};
    charge.maxParticles = 100;

    // Starts as a copy of the charge and keeps its look, shape, speed, drag and palette; only the
    // fields set below differ. About 160 * 0.25 = 40 particles live at once, under the cap of 80.
    // The copy has to be made before the charge is moved into its builder at the end.
    qv::ParticleSettings sphere = charge;
    sphere.rate = 160;
    sphere.lifetime = 0.25f;
    sphere.shapeSize = qv::Vec3(0.15f);
    sphere.startSize = 1.05f;
    sphere.endSize = 0.15f;
    sphere.maxParticles = 80;

    qv::ParticleSettings nova;
    nova.look = qv::ParticleLook::Star;
    // No steady stream: this effect shows particles only when it is burst.
    nova.rate = 0;
    nova.lifetime = 0.5f;
    nova.speed = 9;
    nova.speedJitter = 0.4f;
    nova.drag = 3;
    nova.startSize = 0.75f;
    nova.endSize = 0;
    nova.spin = 180;
    nova.palette = {core, glow, glow};
    nova.maxParticles = 240;  // a burst of a quarter of it
    return {Effect("Charge", std::move(charge)), Effect("Sphere", std::move(sphere)), Effect("Nova", std::move(nova))};
}

struct ShotEffects {
    EffectBuilder flash, hit, projectile;
};

// Each length that depends on the type is multiplied by size, so a small shot shrinks evenly: a
// Fireball's ball starts at 0.6, a FireballSmall's at 0.6 * 0.7 = 0.42. Speeds, rates and
// lifetimes are the same for both.
ShotEffects ShotEffectsOf(ProjectileType type) {
    const Colours colours = ShotColours(type);
    const qv::Vec4 core = ParseColor(colours.core), glow = ParseColor(colours.glow);
    const float size = ShotSize(type);

    qv::ParticleSettings ball;
    ball.look = qv::ParticleLook::Glow;
    ball.shape = qv::ParticleShape::Sphere;
    ball.shapeSize = qv::Vec3(0.08f * size);
    ball.rate = 90;
    ball.lifetime = 0.12f;
    ball.speed = 0.3f;
    ball.startSize = 0.6f * size;
    ball.endSize = 0.25f * size;
    ball.palette = {core, glow};
    // The stream keeps about 90 * 0.12 = 11 particles alive, and ProjectileView::Play adds a burst
    // of 6, so the cap of 40 leaves room.
    ball.maxParticles = 40;

    // Takes the ball's look, shape and speed, but its particles live about three times as long,
    // 0.35 against 0.12 seconds, shrink to nothing and use the glow colour alone.
    qv::ParticleSettings trail = ball;
    trail.rate = 60;
    trail.lifetime = 0.35f;
    trail.startSize = 0.35f * size;
    trail.endSize = 0;
    trail.palette = {glow};
    trail.maxParticles = 60;

    qv::ParticleSettings flash;
    flash.look = qv::ParticleLook::Star;
    flash.lifetime = 0.2f;
    flash.speed = 3;
    flash.drag = 4;
    flash.startSize = 0.45f * size;
    flash.palette = {core, glow};
    // Leaves room for the 18 particles that ProjectileView::PlayFlash bursts; the hit's cap of 60
    // does the same for the 30 of PlayHit.
    flash.maxParticles = 40;

    qv::ParticleSettings hit = flash;
    hit.look = qv::ParticleLook::Glow;
    hit.lifetime = 0.35f;
    hit.speed = 5;
    hit.startSize = 0.5f * size;
    hit.maxParticles = 60;

    // Effect makes a single object, so the ball with its trail needs a builder of its own. It
    // returns the ball's emitter; the trail is reached through the ball's children.
    EffectBuilder projectile = [ball = std::move(ball), trail = std::move(trail)](qv::Scene& scene,
                                                                                   qv::GameObject* parent) -> qv::ParticleEmitter& {
        auto& effect = scene.CreateObject("Ball", parent).AddComponent<qv::ParticleEmitter>(ball);
        // The trail stays behind when the ball vanishes: the view detaches it.
        auto& trailObject = effect.Owner().CreateChild("Trail");
        trailObject.AddComponent<qv::ParticleEmitter>(trail);
        // ProjectileView::Initialize looks for this marker. Without it the trail would stay under
        // the ball's object and be switched off together with it.
        trailObject.AddComponent<DetachableComponent>();
        return effect;
    };
    return {Effect("Flash", std::move(flash)), Effect("Hit", std::move(hit)), std::move(projectile)};
}

OrbView& BuildBareOrb(qv::Scene& scene, qv::GameObject* parent) { return scene.CreateObject("Orb", parent).AddComponent<OrbView>(); }

// The view sits on the root and gets the child "Flight" as its moving part. The flash and the hit
// are built under the root, so moving the flight does not carry them along.
ProjectileView& BuildBareProjectile(qv::Scene& scene, qv::GameObject* parent) {
    auto& root = scene.CreateObject("Projectile", parent);
    return root.AddComponent<ProjectileView>(root.CreateChild("Flight"));
}

// Joins each builder with its catalog name: Orange gives orb_charge_orange, orb_sphere_orange and
// orb_nova_orange. The data is filled by position, in the order charge, sphere, nova.
OrbData OrbDataOf(OrbType type) {
    OrbEffects effects = OrbEffectsOf(type);
    const std::string name = EffectName(qv::EnumName(type));
    return {type, {"orb_charge_" + name, std::move(effects.charge)}, {"orb_sphere_" + name, std::move(effects.sphere)},
            {"orb_nova_" + name, std::move(effects.nova)}};
}

// The flying effect's name starts with "shot_", not "projectile_": FireballSmall gives
// flash_fireball_small, hit_fireball_small and shot_fireball_small.
ProjectileData ProjectileDataOf(ProjectileType type) {
    ShotEffects effects = ShotEffectsOf(type);
    const std::string name = EffectName(qv::EnumName(type));
    return {type, {"flash_" + name, std::move(effects.flash)}, {"hit_" + name, std::move(effects.hit)},
            {"shot_" + name, std::move(effects.projectile)}};
}

}  // namespace

// Puts an underscore before every capital except the first character, then lowers it: in
// "BlueSmall" the B at 0 becomes "b" and the S at 4 becomes "_s". Capitals in a row are each split
// off, and an empty name stays empty.
std::string EffectName(std::string_view enumName) {
    std::string name;
    for (size_t i = 0; i < enumName.size(); ++i) {
        // isupper and tolower are undefined for negative values, which a plain char can hold.
        const auto c = static_cast<unsigned char>(enumName[i]);
        if (std::isupper(c) && i > 0) name += '_';
        name += static_cast<char>(std::tolower(c));
    }
    return name;
}

void AddShotTemplates(TemplateCatalog& catalog) {
    catalog.Add<OrbView>("Orb", &BuildBareOrb);
    catalog.Add<ProjectileView>("Projectile", &BuildBareProjectile);
    // The index is cast straight to the enumeration, so this loop and the next rely on enumerators
    // that count up from 0 without gaps. A new enumerator gets its templates here, but takes the
    // fallback colours until it has a case in the colour table.
    for (size_t i = 0; i < EnumNames(OrbType{}).size(); ++i) {
        OrbData data = OrbDataOf(static_cast<OrbType>(i));
        for (auto* effect : {&data.ChargeTemplate, &data.SphereTemplate, &data.NovaTemplate})
            catalog.Add<qv::ParticleEmitter>(effect->Name, effect->Build);
    }
    for (size_t i = 0; i < EnumNames(ProjectileType{}).size(); ++i) {
        ProjectileData data = ProjectileDataOf(static_cast<ProjectileType>(i));
        for (auto* effect : {&data.FlashTemplate, &data.HitTemplate, &data.ProjectileTemplate})
            catalog.Add<qv::ParticleEmitter>(effect->Name, effect->Build);
    }
}

// Needs no catalog. Each call adds another orb object under the monster, so call it once for each
// orb wanted.
OrbView& BuildOrbView(qv::GameObject& monster, OrbType type) {
    OrbView& view = BuildBareOrb(monster.GetScene(), &monster);
    view.Initialize(OrbDataOf(type));
    return view;
}

ProjectileView& BuildProjectileView(qv::GameObject& monster, ProjectileType type) {
    ProjectileView& view = BuildBareProjectile(monster.GetScene(), &monster);
    // The data is a temporary that ends with this statement. That is enough, because Initialize
    // builds all three effects during the call and the view keeps pointers to the built emitters
    // only.
    view.Initialize(ProjectileDataOf(type));
    return view;
}

}  // namespace Game
