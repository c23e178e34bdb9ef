/*
 * Builds the finale's scene objects in code: the boss, the holder for the row of walls, and single
 * walls. The boss and wall builders follow one path: create a root, hang the model on it, add
 * bodies and colliders, collect the pointers in a Parts struct and hand that to the view through
 * SetParts. The caller supplies the model cache for the boss, while walls made through the
 * template catalog share a static one. Standing walls also share one merged brick mesh, made by
 * the first wall that needs it.
 */
#include "game/gameplay/finale/BossLayout.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ModelInstance.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "framework/animation/TweenScale.h"
#include "game/gameplay/effects/CityView.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/finale/WallLabel.h"

#include <string>

namespace Game {
namespace {

// A null parent puts the object at the top of the scene.
qv::GameObject& Create(qv::Scene& scene, qv::GameObject* parent, std::string name) {
    return parent ? parent->CreateChild(std::move(name)) : scene.CreateObject(std::move(name));
}

/// The wall's bricks, as they stand, in one mesh under the model: one draw for every standing wall, where each
/// brick was a draw of its own, and a mesh dense enough for coarser copies far away. The mesh is made once and
/// shared by every wall of the model; bricks of more than one material keep drawing themselves.
void AddStandingBricks(qv::GameObject& model, WallView::Parts& parts) {
    // Held weakly, so this variable alone does not keep the mesh alive: once its last owner lets
    // go, lock() returns null and the next wall merges the bricks again.
    static std::weak_ptr<const qv::MeshData> shared;
    std::vector<qv::MeshRenderer*> renderers;
    // Bricks without a renderer or a mesh are skipped, so the list can be shorter than
    // parts.bricks and its indices need not match.
    for (auto* brick : parts.bricks)
        if (auto* renderer = brick->Owner().GetComponent<qv::MeshRenderer>(); renderer && renderer->Mesh())
            renderers.push_back(renderer);
    if (renderers.empty()) return;
    // The early returns come before parts is changed, so a wall that cannot share a mesh simply
    // keeps its separate brick renderers.
    const qv::MaterialPtr& material = renderers.front()->GetMaterial();
    for (auto* renderer : renderers)
        if (renderer->GetMaterial() != material) return;
    std::shared_ptr<const qv::MeshData> mesh = shared.lock();
    if (!mesh) {
        qv::MeshData merged;
        // Takes each brick from world space into the model's space. The mesh is shared, so it must
        // not contain the place of the wall that happened to be built first: with an unrotated,
        // unscaled model at x = 10, a brick at x = 10.84 is stored at 0.84.
        const qv::Mat4 toModel = glm::inverse(model.LocalToWorld());
        for (auto* renderer : renderers) qv::MeshShapes::Append(merged, *renderer->Mesh(), toModel * renderer->Owner().LocalToWorld());
        merged.name = "StandingBricks";
        mesh = std::make_shared<const qv::MeshData>(std::move(merged));
        shared = mesh;
    }
    parts.standingBricks = &model.CreateChild("StandingBricks").AddComponent<qv::MeshRenderer>(mesh, material);
    parts.brickRenderers = std::move(renderers);
}

}  // namespace

BossView& BuildBossView(qv::Scene& scene, qv::GameObject* parent, const BossSettings& settings, qv::ModelCache& models) {
    auto& root = Create(scene, parent, "Boss");
    root.SetTag("Boss");
    // Only the model object is scaled; the root stays at scale 1, so every physics size below must
    // be multiplied by s. With a Scale of 1.5 the capsule gets a height of 3.0 and a centre at
    // 1.5.
    const float s = settings.Scale;
    auto& body = root.AddComponent<qv::Rigidbody>();
    // Kinematic and free of gravity, the body stays where the view's position setters put it.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& capsule = root.AddComponent<qv::CapsuleCollider>(0.55f * s, 2.0f * s);
    capsule.SetCenter({0, 1.0f * s, 0});

    auto& model = qv::InstantiateModel(models.Load(settings.Model), root);
    model.SetLocalScale(qv::Vec3(s));
    BossView::Parts parts;
    parts.animator = model.GetComponent<qv::Animator>();
    parts.collider = &capsule;
    parts.model = &model;
    // A model without an animator gets no ragdoll, joints or chest name. SetParts accepts that,
    // and the view falls back to moving the root.
    if (parts.animator) {
        // Chest and hips first: they take the kick's velocity and drag the limbs along.
        std::vector<qv::RagdollBone> bones{
            {.joint = "Chest", .radius = 0.26f * s, .mass = 6, .child = "Head"},
            {.joint = "Hips", .radius = 0.24f * s, .mass = 8, .child = "Chest"},
            {.joint = "Head", .radius = 0.3f * s, .mass = 3},
            {.joint = "Arm.L", .radius = 0.14f * s, .mass = 1.5f},
            {.joint = "Arm.R", .radius = 0.14f * s, .mass = 1.5f},
            {.joint = "Leg.L", .radius = 0.15f * s, .mass = 2},
            {.joint = "Leg.R", .radius = 0.15f * s, .mass = 2},
        };
        // The names are copied before the bones are moved away on the last line of this block.
        // Their order matters: BossView addresses bodies by index in this list, and SetVelocity
        // pushes indices 0 and 1.
        for (const auto& bone : bones) parts.ragdollJoints.push_back(bone.joint);
        parts.chestJoint = "Chest";
        parts.ragdoll = &model.AddComponent<qv::Ragdoll>(std::move(bones));
    }
    parts.renderers = model.GetComponentsInChildren<qv::MeshRenderer>(true);
    for (auto* renderer : parts.renderers) renderer->SetOutline(true, 3.5f);
    auto& view = root.AddComponent<BossView>();
    // Must follow the gathering of the renderers, because SetParts tints them at once.
    view.SetParts(std::move(parts));
    root.SetActive(false);
    return view;
}

// Makes only the empty, inactive holder; no wall is built here.
WallsView& BuildWallsView(qv::Scene& scene, qv::GameObject* parent) {
    auto& root = Create(scene, parent, "Walls");
    auto& view = root.AddComponent<WallsView>();
    root.SetActive(false);
    return view;
}

WallView& BuildWallView(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models) {
    auto& root = Create(scene, parent, "Wall");
    auto& model = qv::InstantiateModel(models.Load("models/props/MultiplierWall.glb"), root);
    WallView::Parts parts;
    // Bricks are found by consecutive names from Brick_0, and the first missing number ends the
    // search. A model with Brick_0 to Brick_5 and Brick_7 would give bodies to six bricks only.
    for (int i = 0;; ++i) {
        auto* brick = model.Find("Brick_" + std::to_string(i));
        if (!brick) break;
        brick->AddComponent<qv::BoxCollider>(qv::Vec3{0.84f, 0.74f, 0.48f});
        auto& body = brick->AddComponent<qv::Rigidbody>();
        body.SetMass(0.8f);
        body.SetKinematic(true);
        body.SetUseGravity(false);
        // The middle of the wall, where the boss's body lands, bursts away.
        if (std::abs(brick->LocalPosition().x) < 1.4f) parts.burstBricks.push_back(parts.bricks.size());
        // Pushed after the burst test, which uses the list's size as the index of the brick about
        // to be added: for the sixth brick the size is 5, and so is its index.
        parts.bricks.push_back(&body);
    }
    // Needs the complete brick list, and the bricks still in the places the model gave them, since
    // their current transforms are merged into the mesh.
    AddStandingBricks(model, parts);
    parts.mainCollider = &root.AddComponent<qv::BoxCollider>(qv::Vec3{6.2f, 3.4f, 0.5f});
    parts.mainCollider->SetCenter({0, 1.7f, 0});
    // The solid box starts disabled, so a new wall has its brick colliders and the trigger, but no
    // single block.
    parts.mainCollider->SetEnabled(false);
    parts.trigger = &root.AddComponent<qv::BoxCollider>(qv::Vec3{6.6f, 4.5f, 0.4f});
    parts.trigger->SetTrigger(true);
    parts.trigger->SetCenter({0, 2.0f, 0});
    auto& labelObject = root.CreateChild("Label");
    labelObject.SetLocalPosition({0, 4.45f, -0.2f});
    parts.label = &labelObject.AddComponent<WallLabel>();
    auto& hide = labelObject.AddComponent<Zelmo::TweenScale>();
    hide.SetTarget(labelObject);
    // Shrinks the label from full size to nothing in a quarter of a second. BackIn first pulls the
    // other way, so the label swells slightly above 1 before it collapses.
    hide.SetValue({1, 0});
    hide.SetTimings({0.25f, 0});
    hide.SetEasing(Zelmo::EasingType::BackIn);
    parts.hideMultiplierTween = &hide;
    auto& view = root.AddComponent<WallView>();
    view.SetParts(std::move(parts));
    return view;
}

void AddFinaleTemplates(TemplateCatalog& catalog) {
    // The walls load their model once for the whole game.
    catalog.Add<WallView>("MultiplierWall", [](qv::Scene& scene, qv::GameObject* parent) -> WallView& {
        // Created when the first wall is requested and kept until the program ends, so it is
        // separate from the cache passed to BuildBossView and outlives any one scene.
        static qv::ModelCache models;
        return BuildWallView(scene, parent, models);
    });
    catalog.Add<CityPatternView>("CityPattern", &BuildCityPatternView);
    AddShotTemplates(catalog);
}

}  // namespace Game
