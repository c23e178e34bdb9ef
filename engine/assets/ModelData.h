#pragma once
// A model as loaded from a binary glTF file, in the engine's left-handed axes: meshes with their materials,
// the node hierarchy, one skeleton and its clips.
//
//     qv::ModelPtr hero = models.Load("models/hero.glb");
//     qv::GameObject& root = qv::InstantiateModel(hero, parent);   // see ModelInstance.h
//
// Lifetime: shared and immutable once loaded; meshes, materials, skeleton and clips are shared pointers of
// their own, so a renderer or animator that keeps one keeps it alive without the model.
#include "engine/animation/SkeletonData.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

/// One drawable part of a mesh: a mesh and the material of its glTF primitive.
struct ModelPrimitive {
    MeshPtr mesh;
    /// Linear RGBA base colour of the primitive's material (white when it has none).
    Vec4 baseColor{1};
    /// Shared by every instance of the model, so that instances draw together; its colour is `baseColor`.
    MaterialPtr material;
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
};

struct ModelNode {
    std::string name;
    int parent = -1;  // index into ModelData::nodes; parents come before children
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int mesh = -1;       // index into ModelData::meshes, or -1
    bool skinned = false;  // its mesh is deformed by the model's skeleton
    int joint = -1;      // index into the skeleton when this node is a joint, or -1
};

struct ModelData {
    /// The path it was loaded from, as given.
    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<ModelMesh> meshes;
    /// Null when the model has no skin. A model has at most one skeleton (its first skin).
    SkeletonPtr skeleton;
    std::vector<ClipPtr> clips;

    /// Index of the first node of that name, or -1.
    int FindNode(const std::string& nodeName) const;
    /// The clip of that name, or null.
    ClipPtr FindClip(const std::string& clipName) const;
    size_t TriangleCount() const;
};

using ModelPtr = std::shared_ptr<const ModelData>;

}  // namespace qv
