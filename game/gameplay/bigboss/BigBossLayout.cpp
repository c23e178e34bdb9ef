/*
 * Builds in code the boss's holder, the duel's beam, the growth bar and the boss caption, each
 * returned as its view. For the beam, BuildHalf makes one side out of balls, cones and an
 * explosion; BuildAttackEffectView calls it twice, adds the knot in the middle and hands all the
 * pointers to the view. The two scene objects are returned inactive and the two screen elements
 * hidden, so whoever drives them has to show them.
 */
#include "game/gameplay/bigboss/BigBossLayout.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/components/UiKit.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/services/localization/LocalizedTextView.h"

#include <cmath>
#include <memory>

namespace Game {

namespace {

/// Unlit and see-through: additive light would wash out to white over the bright sky, so the beam keeps its
/// colours by blending them over what lies behind.
qv::MaterialPtr GlowMaterial(const char* name, qv::Vec4 color, float alpha) {
    auto material = std::make_shared<qv::Material>();
    material->name = name;
    // The alpha argument replaces the colour's own, so one parsed colour can serve parts of
    // different opacity.
    material->color = {color.r, color.g, color.b, alpha};
    material->blend = qv::BlendMode::Transparent;
    material->unlit = true;
    // Both faces are drawn, so the right cone stays visible although its negative z scale turns
    // its winding over.
    material->doubleSided = true;
    return material;
}

/// A cone along +z from 0 to ConeSize, `start` wide at the source and `end` at its tip. Few sides, so that its
/// turning shows as a shimmer.
qv::MeshPtr Cone(float start, float end, int sides, qv::Vec4 color) {
    qv::MeshData mesh = qv::MeshShapes::Cylinder(1, AttackEffectView::ConeSize, color, sides);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        qv::Vec3& p = mesh.positions[i];
        // The cylinder stands on y: lay it along z, from 0 to ConeSize.
        const float along = p.y / AttackEffectView::ConeSize + 0.5f;
        // For the outer cone, 0.34 to 0.5 wide, a vertex at y 0 has along 0.5: its radius is 0.42
        // and it lands at z 5. One at y -5 lands at z 0 with radius 0.34.
        const float radius = start + (end - start) * along;
        p = {p.x * radius, p.z * radius, along * AttackEffectView::ConeSize};
        qv::Vec3& n = mesh.normals[i];
        // The normals take the same swap of y and z as the points, so they go on pointing outward
        // from the new axis.
        n = {n.x, n.z, n.y};
    }
    // The points have moved from the y axis to the z axis, so the cylinder's old bounds no longer
    // enclose them.
    mesh.ComputeBounds();
    return std::make_shared<const qv::MeshData>(std::move(mesh));
}

qv::GameObject& Part(qv::GameObject& parent, const char* name, qv::MeshPtr mesh, qv::MaterialPtr material) {
    qv::GameObject& object = parent.CreateChild(name);
    auto& renderer = object.AddComponent<qv::MeshRenderer>(std::move(mesh), std::move(material));
    renderer.SetCastsShadows(false);
    renderer.SetReceivesShadows(false);
    return object;
}

qv::MeshPtr Ball(float radius) {
    return std::make_shared<const qv::MeshData>(qv::MeshShapes::Sphere(radius, {1, 1, 1, 1}, 16, 10));
}

// One side's objects. The pointers do not own anything: the objects are children of the container,
// directly or through the source and the cone.
struct Half {
    qv::GameObject* source;
    qv::GameObject* sourceInner;
    qv::GameObject* cone;
    qv::GameObject* coneInner;
    qv::GameObject* coneOuter;
    qv::GameObject* explosion;
};

Half BuildHalf(qv::GameObject& container, const char* side, const char* coreText, const char* glowText) {
    const qv::Vec4 core = ParseColor(coreText), glow = ParseColor(glowText);
    const std::string name = side;
    Half half{};
    half.source = &container.CreateChild(name + "Source");
    Part(*half.source, "Halo", Ball(0.5f), GlowMaterial("duel/halo", glow, 0.35f));
    half.sourceInner = &Part(*half.source, "Inner", Ball(0.28f), GlowMaterial("duel/core", core, 0.95f));
    // The cone is a sibling of the source, not its child, so stretching it along z leaves the ball
    // round. Its inner and outer parts are children, which lets each turn at its own speed while
    // both share the cone's length.
    half.cone = &container.CreateChild(name + "Cone");
    half.coneInner = &Part(*half.cone, "Inner", Cone(0.16f, 0.22f, 12, {1, 1, 1, 1}), GlowMaterial("duel/ray", core, 0.95f));
    half.coneOuter = &Part(*half.cone, "Outer", Cone(0.34f, 0.5f, 5, {1, 1, 1, 1}), GlowMaterial("duel/sheath", glow, 0.6f));

    qv::ParticleSettings blast;
    blast.look = qv::ParticleLook::Star;
    blast.lifetime = 0.7f;
    blast.speed = 7;
    blast.speedJitter = 0.5f;
    blast.drag = 2.5f;
    blast.startSize = 0.6f;
    blast.spin = 200;
    blast.palette = {core, glow, glow};
    // The view gives this explosion a burst of 60, so the cap leaves room for two at once.
    blast.maxParticles = 120;
    // As a child of the source, the right explosion follows the boss's end when SetDistance moves
    // it.
    half.explosion = &half.source->CreateChild("Explosion");
    half.explosion->AddComponent<qv::ParticleEmitter>(blast);
    return half;
}

}  // namespace

BigBossView& BuildBigBossView(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& holder = scene.CreateObject("BigBoss", parent);
    auto& view = holder.AddComponent<BigBossView>();
    holder.SetActive(false);
    return view;
}

AttackEffectView& BuildAttackEffectView(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = scene.CreateObject("AttackEffect", parent);
    // The container takes the thickness from SetScale, while the root takes the position and
    // rotation from the controller, so neither disturbs the other.
    qv::GameObject& container = root.CreateChild("Container");
    // The left half is the companion's, in blues, and the right one the boss's, in reds, the same
    // sides as the blue and red projectiles of the exchange.
    const Half left = BuildHalf(container, "Left", "#c9f1ff", "#2f8fff");
    const Half right = BuildHalf(container, "Right", "#ffe3c2", "#ff3b2a");

    // The knot where the halves clash: a white-hot core, a ring that spins and sparks thrown off it.
    qv::GameObject& glow = Part(container, "Glow", Ball(0.42f), GlowMaterial("duel/knot", ParseColor("#fffbe8"), 0.95f));
    // The flare is a child of the glow, so it moves and turns with it and needs no entry in the
    // view's parts.
    Part(glow, "Flare", Ball(0.75f), GlowMaterial("duel/flare", ParseColor("#ffb347"), 0.4f));
    qv::GameObject& twirl = container.CreateChild("Twirl");
    auto ring = std::make_shared<const qv::MeshData>(qv::MeshShapes::Torus(0.75f, 0.07f, {1, 1, 1, 1}, 10, 4));
    Part(twirl, "Ring", ring, GlowMaterial("duel/ring", ParseColor("#ffd23f"), 0.9f));
    qv::GameObject& tilted = Part(twirl, "Ring2", ring, GlowMaterial("duel/ring", ParseColor("#ff8f3f"), 0.8f));
    tilted.SetLocalEulerAngles({0, 0, 45});
    // The second ring shares the first one's mesh; at 0.7 its radius is 0.525 instead of 0.75, so
    // it fits inside.
    tilted.SetLocalScale(qv::Vec3(0.7f));

    qv::ParticleSettings sparks;
    sparks.look = qv::ParticleLook::Star;
    sparks.shape = qv::ParticleShape::Sphere;
    sparks.shapeSize = qv::Vec3(0.3f);
    sparks.rate = 45;
    sparks.lifetime = 0.45f;
    sparks.speed = 4;
    sparks.drag = 2;
    sparks.startSize = 0.35f;
    sparks.spin = 240;
    sparks.gravity = {0, -6, 0};
    sparks.palette = {ParseColor("#fff6c9"), ParseColor("#ffb347"), ParseColor("#7fd1ff")};
    // At 45 a second, each living 0.45 seconds, about 20 sparks are alive at a time, well under
    // this cap.
    sparks.maxParticles = 80;
    qv::GameObject& particles = container.CreateChild("Particles");
    particles.AddComponent<qv::ParticleEmitter>(sparks).SetEmitting(true);

    auto& view = root.AddComponent<AttackEffectView>();
    // The parts are filled by position and all have the same pointer type, so two swapped entries
    // would still compile. The order here has to follow the fields of Parts.
    view.SetParts({&container, left.source, left.sourceInner, left.cone, left.coneInner, left.coneOuter, right.source,
                   right.sourceInner, right.cone, right.coneInner, right.coneOuter, &glow, &twirl, &particles, left.explosion,
                   right.explosion});
    root.SetActive(false);
    return view;
}

GrowthBarView& BuildGrowthBarView(qv::GameObject& headsUp) {
    using namespace UiKit;
    // Under the level's ribbon, where the eye goes between obstacles; clear of the counters on the left.
    auto& root = Element(headsUp, "GrowthBar", {0.5f, 1}, {0.5f, 1}, {760, 150}, {60, -350});
    Picture(root.Owner(), "Back", "progress_back", {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 76}, {40, 0});
    // The fill has the size and offset of the back, so a full bar covers it exactly.
    auto& fill = Picture(root.Owner(), "Fill", "progress_fill_yellow", {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 76}, {40, 0});
    // A filled image is uncovered, not stretched: an amount of 0.25 shows the first quarter, 160
    // of its 640 units.
    fill.SetType(qv::ui::Image::Type::Filled);
    fill.SetFillMethod(qv::ui::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0);
    // Centred 70 units from the left edge and 140 wide, the icon spans 0 to 140, while the bar
    // begins at 100; the icon therefore overlaps the bar's first 40 units.
    auto& icon = Picture(root.Owner(), "Icon", "icon_upgrade", {0, 0.5f}, {0.5f, 0.5f}, {140, 140}, {70, 0});

    auto& view = root.Owner().AddComponent<GrowthBarView>();
    view.SetProgressBar(&fill);
    view.SetIcon(&icon.Owner());
    view.SetShowTween(&PopIn(root.Owner()));
    view.SetCanvasGroup(root.Owner().GetComponent<qv::ui::CanvasGroup>());
    // Hiding comes last, once the view has its tween and canvas group.
    view.HideImmediately();
    return view;
}

BigBossTextView& BuildBigBossTextView(qv::GameObject& headsUp) {
    using namespace UiKit;
    auto& root = Element(headsUp, "BigBossText", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 240}, {0, 330});
    auto& label = Label(root.Owner(), "Caption", "BOSS FIGHT!", 130, {900, 240}, {0, 0});
    label.SetColor(UiColor(0xFF5A4E));
    auto& text = label.Owner().AddComponent<LocalizedTextView>();
    // The id ties the caption to its localized text; the English words above are what the label is
    // built with.
    text.SetId("BossFight");

    auto& view = root.Owner().AddComponent<BigBossTextView>();
    view.SetShowTween(&PopIn(root.Owner(), 0.35f));
    view.SetCanvasGroup(root.Owner().GetComponent<qv::ui::CanvasGroup>());
    view.HideImmediately();
    return view;
}

}  // namespace Game
