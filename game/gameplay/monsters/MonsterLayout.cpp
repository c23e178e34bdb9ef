/*
 * Assembles a monster's scene objects in two stages. BuildMonsterView makes the shell: a root with
 * a kinematic body and a trigger capsule, an empty Container and a sparkle emitter, handed to
 * MonsterView as pointers. BuildMonsterEvolution then puts one model instance inside a container
 * and derives from the model's data what gameplay needs: a radius from the bounds, and head and
 * shot points from the skeleton's rest pose or, failing that, from the bounds.
 */
#include "game/gameplay/monsters/MonsterLayout.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ModelInstance.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"
#include "game/gameplay/monsters/MonsterView.h"

#include <algorithm>
#include <optional>

namespace Game {

namespace {

/// Pixels of the characters' outline at the reference resolution.
constexpr float kOutlineThickness = 3.5f;

/// The joint's rest position in the model's space, or none when the skeleton has no such joint.
std::optional<qv::Vec3> RestPosition(const qv::SkeletonData& skeleton, const std::string& name) {
    const int index = skeleton.Find(name);
    if (index < 0) return std::nullopt;
    std::vector<qv::Mat4> model(skeleton.joints.size(), qv::Mat4(1));
    // Each joint's matrix is its parent's times its own local one, so parents must come before
    // children in the array: a parent not yet visited would still be the identity and its offset
    // would be lost.
    for (size_t i = 0; i <= static_cast<size_t>(index); ++i) {
        const auto& joint = skeleton.joints[i];
        const qv::Mat4 local = joint.parentOffset * qv::ComposeTrs(joint.restPosition, joint.restRotation, joint.restScale);
        model[i] = joint.parent >= 0 ? model[static_cast<size_t>(joint.parent)] * local : local;
    }
    return qv::Vec3(model[static_cast<size_t>(index)][3]);
}

struct Bounds {
    qv::Vec3 min{0}, max{0};
};

// Joins the boxes of the model's primitives. The first box is taken as it is, because growing from
// the zero box would pull in the origin: a mesh spanning y 1 to 2 would come out as 0 to 2.
// Without a mesh the box stays zero.
Bounds ModelBounds(const qv::ModelData& model) {
    Bounds bounds;
    bool first = true;
    for (const auto& mesh : model.meshes)
        for (const auto& primitive : mesh.primitives) {
            if (!primitive.mesh) continue;
            bounds.min = first ? primitive.mesh->boundsMin : glm::min(bounds.min, primitive.mesh->boundsMin);
            bounds.max = first ? primitive.mesh->boundsMax : glm::max(bounds.max, primitive.mesh->boundsMax);
            first = false;
        }
    return bounds;
}

}  // namespace

void RegisterMonsterTemplates(TemplateCatalog& catalog) { catalog.Add<MonsterView>("Monster", &BuildMonsterView); }

MonsterView& BuildMonsterView(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = parent ? parent->CreateChild("Monster") : scene.CreateObject("Monster");
    root.SetTag("Monster");
    auto& body = root.AddComponent<qv::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& trigger = root.AddComponent<qv::CapsuleCollider>(0.5f, 1.4f);
    trigger.SetTrigger(true);
    // Half the 1.4 height, so the capsule stands on the root's origin.
    trigger.SetCenter({0, 0.7f, 0});
    qv::GameObject& container = root.CreateChild("Container");

    qv::GameObject& sparkles = root.CreateChild("UpgradeFX");
    sparkles.SetLocalPosition({0, 0.8f, 0});
    qv::ParticleSettings look = qv::ParticleEmitter::Sparkles();
    look.startColor = {1.0f, 0.86f, 0.35f, 1};
    look.endColor = {1.0f, 0.55f, 0.9f, 0};
    look.shape = qv::ParticleShape::Sphere;
    look.shapeSize = qv::Vec3(0.6f);
    auto& fx = sparkles.AddComponent<qv::ParticleEmitter>(look);

    return root.AddComponent<MonsterView>(MonsterView::Parts{&container, &body, &trigger, &fx});
}

MonsterEvolutionView& BuildMonsterEvolution(const qv::ModelPtr& model, qv::GameObject& container) {
    qv::GameObject& root = qv::InstantiateModel(model, container);
    auto renderers = root.GetComponentsInChildren<qv::MeshRenderer>(true);
    for (auto* renderer : renderers) renderer->SetOutline(true, kOutlineThickness);

    const Bounds bounds = ModelBounds(*model);
    // Half the larger horizontal extent, then 80% of it with a floor of 0.2: a model 1.0 wide and
    // 1.5 deep gives 0.75 and a radius of 0.6, while one 0.4 across gives 0.16, raised to 0.2.
    const float halfWidth = std::max({bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z}) * 0.5f;
    auto& radius = root.AddComponent<qv::SphereCollider>(std::max(0.2f, halfWidth * 0.8f));
    radius.SetEnabled(false);  // only its radius is read: the monster's capsule is the trigger

    // A point hangs from the evolution's root, not from the bone, and takes the bone's rest
    // position once. A model without a skeleton, or without a joint of that name, uses the
    // fallback.
    auto point = [&](const char* name, qv::Vec3 fallback) -> qv::GameObject& {
        qv::GameObject& object = root.CreateChild(name);
        std::optional<qv::Vec3> rest = model->skeleton ? RestPosition(*model->skeleton, name) : std::nullopt;
        object.SetLocalPosition(rest.value_or(fallback));
        return object;
    };
    qv::GameObject& head = point("HeadPoint", {0, bounds.max.y, 0});
    head.AddComponent<MonsterHeadPoint>();
    qv::GameObject& shot = point("ShotPoint", {0, bounds.max.y * 0.6f, bounds.max.z});
    shot.AddComponent<MonsterShotPoint>();

    MonsterEvolutionView::Parts parts;
    parts.Renderers = std::move(renderers);
    parts.Animator = root.GetComponent<qv::Animator>();
    parts.Collider = &radius;
    parts.HeadPoint = &head;
    parts.ShotPoint = &shot;
    return root.AddComponent<MonsterEvolutionView>(std::move(parts));
}

}  // namespace Game
