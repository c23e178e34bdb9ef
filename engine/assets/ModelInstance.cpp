/*
 * Turns a loaded model into scene objects in one pass over its nodes. Build() relies on parents
 * coming before children in the node list, so an object's parent exists by the time it is needed.
 * Meshes and materials stay shared with the model, while objects and components are new for each
 * instance.
 */
#include "engine/assets/ModelInstance.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkinPose.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <stdexcept>

namespace qv {

namespace {

void AddRenderer(GameObject& object, const ModelPrimitive& p, bool skinned) {
    if (skinned) object.AddComponent<SkinnedMeshRenderer>(p.mesh, p.material);
    else object.AddComponent<MeshRenderer>(p.mesh, p.material);
}

GameObject& Build(const ModelPtr& model, GameObject& root) {
    // Runs parallel to model->nodes; a joint's slot stays null, which is how the walk below tells
    // objects from joints.
    std::vector<GameObject*> objects(model->nodes.size(), nullptr);
    for (size_t i = 0; i < model->nodes.size(); ++i) {
        const ModelNode& node = model->nodes[i];
        if (node.joint >= 0) continue;  // joints live in the animator, not as objects
        // A node under a joint hangs from the nearest ancestor that is an object (it does not follow the joint).
        GameObject* parent = &root;
        // For a sword under a hand joint under an armature object, the hand's slot is null and the
        // armature becomes the parent.
        for (int p = node.parent; p >= 0; p = model->nodes[static_cast<size_t>(p)].parent)
            if (objects[static_cast<size_t>(p)]) {
                parent = objects[static_cast<size_t>(p)];
                break;
            }
        GameObject& object = parent->CreateChild(node.name);
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        objects[i] = &object;
        if (node.mesh < 0) continue;
        const ModelMesh& mesh = model->meshes.at(static_cast<size_t>(node.mesh));
        // A node marked skinned falls back to a plain MeshRenderer when the model has no skeleton.
        bool skinned = node.skinned && model->skeleton;
        if (mesh.primitives.size() == 1) {
            AddRenderer(object, mesh.primitives[0], skinned);
        } else {
            for (const ModelPrimitive& p : mesh.primitives) AddRenderer(object.CreateChild(p.mesh->name), p, skinned);
        }
    }
    if (model->skeleton) {
        root.AddComponent<SkinPose>(model->skeleton);
        root.AddComponent<Animator>(model->skeleton, model->clips);
    }
    return root;
}

// models/hero.glb gives hero; a name without a stem gives Model.
std::string RootName(const ModelData& model) {
    std::string stem = std::filesystem::path(model.name).stem().string();
    return stem.empty() ? "Model" : stem;
}

}  // namespace

GameObject& InstantiateModel(const ModelPtr& model, GameObject& parent) {
    // Tested before the root is created, so a null model leaves the hierarchy as it was.
    if (!model) throw std::invalid_argument("InstantiateModel: no model");
    return Build(model, parent.CreateChild(RootName(*model)));
}

GameObject& InstantiateModel(const ModelPtr& model, Scene& scene) {
    if (!model) throw std::invalid_argument("InstantiateModel: no model");
    return Build(model, scene.CreateObject(RootName(*model)));
}

}  // namespace qv
