/*
 * Builds the four gate templates as object trees and wires them to their views. A builder makes an
 * inactive root, hangs the model, the see-through field, triggers, labels and particles under it,
 * hands these to the view, and switches the root on last. Coordinates are those of the gate: y = 0
 * is the road, z = 0 the gate's plane, and the runner comes from -z. Meshes and materials are
 * shared between gates, so colour and opacity go into the properties of single renderers.
 * GateOcclusion is attached once its parts stand in their final places.
 */
#include "game/gameplay/gates/GatesLayout.h"

#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/TrailRenderer.h"
#include "game/gameplay/gates/GateColors.h"
#include "game/gameplay/gates/GateOcclusion.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {
namespace {

// Neutral colour: meshes turned white take their hue from the renderer's tint alone.
constexpr qv::Vec4 kWhite{1, 1, 1, 1};
/// Opacity of a gate's field (the panel between its posts) and of the charge zone on the road.
constexpr float kPanelAlpha = 0.55f;
constexpr float kZoneAlpha = 0.45f;

// Built on the first call, so it depends on no initialisation order between source files; all
// models here load through it.
qv::ModelCache& Models() {
    static qv::ModelCache cache;
    return cache;
}

/// A gate prop faces +z, its signs on that side; turned round, they face the hero running up to it.
qv::GameObject& AddGateProp(qv::GameObject& parent, const std::string& prop) {
    qv::GameObject& model = qv::InstantiateModel(Models().Load("models/props/" + prop + ".glb"), parent);
    // Only the model is turned. Parts hung on the root keep the frame in which -z points at the
    // runner, which the offsets of labels and zones rely on.
    model.SetLocalEulerAngles({0, 180, 0});
    return model;
}

qv::GameObject& AddProp(qv::GameObject& parent, const std::string& prop) {
    return qv::InstantiateModel(Models().Load("models/props/" + prop + ".glb"), parent);
}

// A null node gives an empty list, so the result of Find can be passed straight in: a model
// without a "Panel" node simply yields no field renderers.
std::vector<qv::MeshRenderer*> Renderers(qv::GameObject* node) {
    return node ? node->GetComponentsInChildren<qv::MeshRenderer>(true) : std::vector<qv::MeshRenderer*>{};
}

/// The short pink glow a paid-out gem draws behind it as it flies.
qv::TrailRenderer& AddGemTrail(qv::GameObject& gem) {
    auto& trail = gem.CreateChild("Trail").AddComponent<qv::TrailRenderer>();
    trail.SetTime(0.22f);
    trail.SetWidth(0.32f);
    trail.SetColors({1.0f, 0.55f, 0.85f, 0.9f}, {1.0f, 0.3f, 0.75f, 0});
    return trail;
}

/// A see-through copy of a material, shared by every renderer of that material.
qv::MaterialPtr SeeThrough(const qv::MaterialPtr& material) {
    static std::map<const qv::Material*, qv::MaterialPtr> copies;
    // The reference points into the map, so assigning it below fills the entry. Null is a key like
    // any other: renderers without a material share one default copy.
    auto& copy = copies[material.get()];
    if (!copy) {
        // Copied, not changed in place, because other renderers may still draw with the opaque
        // source.
        auto m = material ? std::make_shared<qv::Material>(*material) : std::make_shared<qv::Material>();
        m->name += " (see-through)";
        m->blend = qv::BlendMode::Transparent;
        m->doubleSided = true;
        copy = m;
    }
    return copy;
}

/// Makes a field renderer a white, see-through surface that a preset tints.
void MakeField(qv::MeshRenderer& r, qv::Vec4 modelColor, float alpha) {
    // Recolor touches only shades of modelColor, so the value must match the colour in the model;
    // other vertices keep their hue and would mix with the tint.
    r.SetMesh(GateColors::Recolor(r.Mesh(), modelColor, kWhite));
    // Run this once per renderer: a second pass would look up the copy's own address, not find it,
    // and make a copy of the copy.
    r.SetMaterial(SeeThrough(r.GetMaterial()));
    r.SetCastsShadows(false);
    // The material is shared, so the opacity is set on the renderer; written to the material it
    // would change every field using it.
    r.Properties().SetColor(qv::MaterialProperty::kColor, {1, 1, 1, alpha});
}

/// The strip on the road that shows where the hero throws.
qv::MeshRenderer& AddZone(qv::GameObject& parent) {
    static const qv::MeshPtr strip = [] {
        qv::MeshData mesh = qv::MeshShapes::Box({2.5f, 0.01f, kChargeZoneLength * 0.5f}, kWhite);
        // Centres the strip half its length before the gate, as the trigger volumes are, and lifts
        // it 2 cm so that it does not flicker against the road. The bounds must be computed again
        // afterwards, or they would still describe the box at the origin.
        for (qv::Vec3& p : mesh.positions) p += qv::Vec3(0, 0.02f, -kChargeZoneLength * 0.5f);
        mesh.ComputeBounds();
        return std::make_shared<const qv::MeshData>(std::move(mesh));
    }();
    static const qv::MaterialPtr material = [] {
        auto m = std::make_shared<qv::Material>();
        m->name = "gates/zone";
        m->blend = qv::BlendMode::Transparent;
        m->gloss = 0.1f;
        m->rim = 0;
        return m;
    }();
    auto& renderer = parent.CreateChild("Zone").AddComponent<qv::MeshRenderer>(strip, material);
    renderer.SetCastsShadows(false);
    // A default tint. A caller that wants another colour sets it through the returned renderer and
    // must repeat kZoneAlpha, since the whole value is replaced.
    renderer.Properties().SetColor(qv::MaterialProperty::kColor, {1, 1, 1, kZoneAlpha});
    return renderer;
}

qv::BoxCollider& AddZoneVolume(qv::GameObject& object) {
    // The extra 0.6 reaches 0.3 past each end of the strip: a zone 10 long gives a volume from z =
    // -10.3 to 0.3. Height 3 about a centre at 1.5 stands it on the road.
    auto& volume = object.AddComponent<qv::BoxCollider>(qv::Vec3(5.6f, 3.0f, kChargeZoneLength + 0.6f));
    volume.SetTrigger(true);
    volume.SetCenter({0, 1.5f, -kChargeZoneLength * 0.5f});
    return volume;
}

// Each trigger gets its own child with its own relay, so two volumes of one gate report
// separately. The child stays at the parent's origin, so `center` is in the gate's coordinates.
TriggerComponent& AddTrigger(qv::GameObject& parent, const char* name, qv::Vec3 size, qv::Vec3 center) {
    qv::GameObject& object = parent.CreateChild(name);
    auto& volume = object.AddComponent<qv::BoxCollider>(size);
    volume.SetTrigger(true);
    volume.SetCenter(center);
    auto& relay = object.AddComponent<TriggerComponent>();
    relay.SetVolume(&volume);
    return relay;
}

/// Slow sparkles drifting up through the arch, in the gate's colour.
ParticleEffect AddAmbient(qv::GameObject& parent, qv::Vec4 color) {
    qv::ParticleSettings s = qv::ParticleEmitter::Sparkles();
    s.shape = qv::ParticleShape::Box;
    s.shapeSize = {2.5f, 1.2f, 0.15f};
    // At 7 a second living 1.4 s, about 10 sparkles are alive at once, well below the cap of 40.
    s.rate = 7;
    s.lifetime = 1.4f;
    s.speed = 0.5f;
    s.spreadDegrees = 25;
    s.startSize = 0.22f;
    s.startColor = color;
    s.palette = {};
    s.maxParticles = 40;
    qv::GameObject& fx = parent.CreateChild("Particles");
    fx.SetLocalPosition({0, 1.4f, 0});
    fx.AddComponent<qv::ParticleEmitter>(s);
    return ParticleEffect(&fx);
}

/// A burst of stars from the arch when the gate fills.
ParticleEffect AddChargedBurst(qv::GameObject& parent, qv::Vec4 color) {
    qv::ParticleSettings s = qv::ParticleEmitter::Sparkles();
    s.look = qv::ParticleLook::Star;
    s.shape = qv::ParticleShape::Box;
    s.shapeSize = {2.6f, 1.3f, 0.2f};
    s.speed = 3.5f;
    s.lifetime = 0.7f;
    s.startSize = 0.45f;
    s.startColor = color;
    s.palette = {color, kWhite};
    s.maxParticles = 120;
    qv::GameObject& fx = parent.CreateChild("ChargedFX");
    fx.SetLocalPosition({0, 1.5f, 0});
    fx.AddComponent<qv::ParticleEmitter>(s);
    return ParticleEffect(&fx, 48);
}

/// The count above the gate, its type clear of the crown's emblem (the emblem's top is 3.6 m up).
GateLabel& AddCounter(qv::GameObject& parent) {
    GateLabelStyle style;
    style.Height = 1.25f;
    GateLabel& label = GateLabel::Create(parent, "Counter", style);
    // The label's quad is 1.2 times the style's height, here 1.5, and centred on this point, so it
    // spans 3.65 to 5.15. GateOcclusion's sink of 5.5 takes its top to -0.35, under the road;
    // raising or enlarging the counter needs both limits checked.
    label.Owner().SetLocalPosition({0, 4.4f, -0.4f});
    return label;
}

qv::GameObject& AddTarget(qv::GameObject& parent) {
    qv::GameObject& target = parent.CreateChild("Target");
    target.SetLocalPosition({0, 0.8f, 0.2f});
    return target;
}

/// The root is built inactive: views subscribe to their parts when they are created, at the activation.
qv::GameObject& Root(qv::Scene& scene, qv::GameObject* parent, const char* name) {
    qv::GameObject& root = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    // Switched off before any component is added, so none of them starts on a half-built gate.
    root.SetActive(false);
    return root;
}

// Call this last: whatever the view subscribes to at activation must have been set by then.
template <class V>
V& Activated(V& view) {
    view.Owner().SetActive(true);
    return view;
}

}  // namespace

MonsterGateView& BuildMonsterGateTemplate(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = Root(scene, parent, "MonsterGate");
    qv::GameObject& model = AddGateProp(root, "MonsterGate");
    // The panel goes into both lists, the road strip only into `track`, so the strip is not among
    // the fill renderers.
    std::vector<qv::MeshRenderer*> track, panel;
    for (qv::MeshRenderer* r : Renderers(model.Find("Panel"))) {
        MakeField(*r, GateColors::Parse("#ffc27a"), kPanelAlpha);
        track.push_back(r);
        panel.push_back(r);
    }
    track.push_back(&AddZone(root));
    auto& volume = AddZoneVolume(root);
    GateLabel& counter = AddCounter(root);
    counter.SetIcon(GateLabel::Icon("icon_egg"));
    auto& view = root.AddComponent<MonsterGateView>();
    // C++ leaves the order in which these arguments are evaluated open, so nothing should depend
    // on the sibling order of the children they create.
    view.SetParts(&counter, &AddTarget(root), AddChargedBurst(root, GateColors::Parse("#ffd27a")), AddAmbient(root, kWhite));
    view.SetRenderers(Renderers(model.Find("Body")), GateColors::Parse("#ff8a2a"), track, &volume);
    view.SetFillRenderers(panel);
    view.SetHidableCounter(true);
    view.ParticlesEffect().Play();
    // SetParts records the present local positions as the standing ones, so the counter must
    // already be placed; a later move would be overwritten when the sink next changes.
    root.AddComponent<GateOcclusion>().SetParts({&model, &counter.Owner()});
    return Activated(view);
}

EvoGateView& BuildEvoGateTemplate(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = Root(scene, parent, "EvoGate");
    // Everything drawn or triggered hangs under this child while the view sits on the root, so the
    // gate can be moved or hidden without touching the view's own object.
    qv::GameObject& gate = root.CreateChild("Gate");
    qv::GameObject& model = AddGateProp(gate, "EvolutionGate");
    const qv::Vec4 accent = GateColors::Parse("#a24cff");

    // The arrow bobs about a holder at its pivot, so that its own local height is the bob alone.
    EvoGateView::Parts parts;
    parts.Gate = &gate;
    if (qv::GameObject* arrow = model.Find("Arrow")) {
        qv::GameObject& holder = model.CreateChild("ArrowHolder");
        // The position must be read before the arrow is zeroed below. An arrow authored at height
        // 1.4 leaves 1.4 in the holder and 0 in itself, so a bob of 0.1 shows it at 1.5.
        holder.SetLocalPosition(arrow->LocalPosition());
        arrow->SetParent(&holder);
        arrow->SetLocalPosition(qv::Vec3(0));
        parts.Arrow = arrow;
        for (qv::MeshRenderer* r : Renderers(arrow)) {
            r->SetMesh(GateColors::Recolor(r->Mesh(), accent, kWhite));
            parts.ArrowRenderers.push_back(r);
        }
    }
    parts.AccentRenderers = Renderers(model.Find("Body"));
    parts.Accent = accent;
    for (qv::MeshRenderer* r : Renderers(model.Find("Panel"))) {
        MakeField(*r, GateColors::Parse("#d2a8ff"), EvoGateView::FieldAlpha);
        parts.FieldRenderers.push_back(r);
    }
    // The strip has its own parent, apart from the "Track" trigger, so hiding it leaves the
    // trigger working.
    qv::GameObject& track = gate.CreateChild("ChargeTrack");
    AddZone(track).Properties().SetColor(qv::MaterialProperty::kColor, {0.55f, 0.85f, 1, kZoneAlpha});
    parts.ChargeTrack = &track;
    GateLabel& counter = AddCounter(gate);
    parts.CounterObject = &counter.Owner();
    parts.FieldTrigger = &AddTrigger(gate, "Field", {5.6f, 3.0f, 0.8f}, {0, 1.5f, 0});
    // This volume ends at the gate's plane while the field's spans z = -0.4 to 0.4, so over the
    // last 0.4 before the plane the two overlap.
    parts.TrackTrigger = &AddTrigger(gate, "Track", {5.6f, 3.0f, kChargeZoneLength}, {0, 1.5f, -kChargeZoneLength * 0.5f});

    auto& view = root.AddComponent<EvoGateView>();
    view.SetParts(&counter, &AddTarget(gate), AddChargedBurst(gate, GateColors::Parse("#9ad8ff")), AddAmbient(gate, kWhite));
    view.SetEvoParts(parts);
    view.SetHidableCounter(true);
    root.AddComponent<GateOcclusion>().SetParts({&model, &counter.Owner()});
    return Activated(view);
}

ChestGateView& BuildChestGateTemplate(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = Root(scene, parent, "ChestGate");
    qv::GameObject& model = AddGateProp(root, "ChestGate");
    std::vector<qv::MeshRenderer*> panel;
    for (qv::MeshRenderer* r : Renderers(model.Find("Panel"))) {
        MakeField(*r, GateColors::Parse("#ffe58c"), kPanelAlpha);
        // Replaces the white that MakeField left, alpha included, hence kPanelAlpha again.
        r->Properties().SetColor(qv::MaterialProperty::kColor, {1, 0.9f, 0.55f, kPanelAlpha});
        panel.push_back(r);
    }
    AddZone(root).Properties().SetColor(qv::MaterialProperty::kColor, {1, 0.86f, 0.35f, kZoneAlpha});
    auto& volume = AddZoneVolume(root);
    GateLabel& counter = AddCounter(root);
    counter.SetIcon(GateLabel::Icon("icon_key"));

    GateLabelStyle rewardsStyle;
    rewardsStyle.Height = 1.1f;
    rewardsStyle.Fill = {1, 0.93f, 0.45f, 1};
    GateLabel& rewards = GateLabel::Create(root, "Rewards", rewardsStyle);
    rewards.Owner().SetLocalPosition({0, 1.5f, -0.35f});

    ChestGateView::Parts parts;
    parts.Chest = model.Find("Chest");
    parts.RewardsText = &rewards;
    parts.Volume = &volume;
    parts.OpeningHost = &root.CreateChild("Opening");
    qv::GameObject& gems = root.CreateChild("Gems");
    gems.SetLocalPosition({0, 1.6f, 0});
    for (int i = 0; i < 10; ++i) {
        qv::GameObject& gem = gems.CreateChild("Gem");
        // The visible gem is a child of the moving object, so its scale and offset do not affect
        // the trail.
        qv::GameObject& body = AddProp(gem, "Gem");
        body.SetLocalScale(qv::Vec3(0.7f));
        body.SetLocalPosition({0, -0.35f, 0});
        auto& trail = AddGemTrail(gem);
        auto& view = gem.AddComponent<GemParticleView>();
        view.SetParts(Renderers(&body), &trail);
        parts.Gems.push_back(&view);
    }
    // Off by its own flag, so activating the root at the end does not reveal the gems.
    gems.SetActive(false);
    parts.GemsContainer = &gems;
    for (float side : {-1.0f, 1.0f}) {
        qv::GameObject& fx = root.CreateChild("Fireworks");
        fx.SetLocalPosition({2.9f * side, 3.2f, 0});
        qv::ParticleSettings s = qv::ParticleEmitter::Fireworks();
        fx.AddComponent<qv::ParticleEmitter>(s);
        parts.Fireworks.emplace_back(&fx, 2);
    }
    auto& view = root.AddComponent<ChestGateView>();
    view.SetParts(&counter, &AddTarget(root), AddChargedBurst(root, GateColors::Parse("#ffe066")), AddAmbient(root, kWhite));
    view.SetChestParts(parts);
    view.SetFillRenderers(panel);
    view.SetHidableCounter(true);
    // Hands the view its current rewards again now that the label and chest parts are set; it has
    // to stay after SetChestParts.
    view.SetRewards(view.Rewards());
    view.ParticlesEffect().Play();
    // The rewards label is a sibling of the model, not a child, so it must be listed to sink
    // along.
    root.AddComponent<GateOcclusion>().SetParts({&model, &counter.Owner(), &rewards.Owner()});
    return Activated(view);
}

HealGateView& BuildHealGateTemplate(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = Root(scene, parent, "HealGate");
    qv::GameObject& model = AddGateProp(root, "HealGate");
    for (qv::MeshRenderer* r : Renderers(model.Find("Panel"))) {
        MakeField(*r, GateColors::Parse("#9af0b4"), kPanelAlpha);
        // These renderers are not passed to the view, so the green given here is the field's
        // lasting colour.
        r->Properties().SetColor(qv::MaterialProperty::kColor, {0.6f, 1, 0.72f, kPanelAlpha});
    }
    GateLabel& heart = GateLabel::Create(root, "Icon", {.Height = 0.9f});
    heart.Owner().SetLocalPosition({0, 3.85f, -0.4f});
    heart.SetIcon(GateLabel::Icon("icon_heart"));
    // Started here and not handed to the view, which therefore has no handle to it.
    AddAmbient(root, GateColors::Parse("#8affb4")).Play();
    auto& view = root.AddComponent<HealGateView>();
    view.SetFieldTrigger(&AddTrigger(root, "Field", {5.6f, 3.0f, 0.8f}, {0, 1.5f, 0}));
    root.AddComponent<GateOcclusion>().SetParts({&model, &heart.Owner()});
    return Activated(view);
}

}  // namespace Game
