#pragma once
// Builds scene objects from a model.
//
//     qv::GameObject& monster = qv::InstantiateModel(model, squadRoot);
//     monster.GetComponent<qv::Animator>()->Play("Run");
//
// The new root object carries the model's name (its file stem). Each node that is not a joint becomes an
// object with the node's local pose; a mesh node draws with a MeshRenderer (a SkinnedMeshRenderer when
// skinned), one child object a primitive when it has several. A skinned model's root also gets a SkinPose
// and an Animator holding every clip; joints are not objects: read attachment points from the Animator.
#include "engine/assets/ModelData.h"

namespace qv {

class GameObject;
class Scene;

/// Instantiates under `parent`, active, at identity local pose.
GameObject& InstantiateModel(const ModelPtr& model, GameObject& parent);
/// Instantiates at the root of `scene`.
GameObject& InstantiateModel(const ModelPtr& model, Scene& scene);

}  // namespace qv
