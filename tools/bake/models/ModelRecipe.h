#pragma once
// A model recipe after reading: everything the mesher, the rigger and the writer need, already checked.
//
//     ModelLibrary library(contentDir / "models");          // plans and parts, shared by every model
//     std::vector<ModelRecipe> sizes = library.Load(file);    // one recipe a size (or one for a prop)
//
// Recipes are JSON in the glTF axes: +y up, +z the model's front, +x the model's left, metres.
// Every error is a BakeError naming the file, the field and the rule.
#include "tools/bake/models/Shape.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bake::models {

struct Bone {
    std::string name;
    int parent = -1;  // index into ModelRecipe::bones; parents come first
    glm::vec3 at{0};  // rest position in model space
};

struct Group {
    std::string name;
    std::string mesh = "Body";  // node the group's triangles go to ("Hair_Full"...)
    glm::vec3 colorTop{1}, colorBottom{1};  // linear RGB; equal unless a vertical gradient
    float blend = 0.04f;        // smooth-union width, metres
    int budget = 0;             // most triangles the group keeps; 0: its share of the model's budget
    std::vector<Shape> shapes;
    std::vector<glm::vec4> planes;  // flattening: keeps dot(n, p) <= w for each (n, w)
};

struct Eye {
    glm::vec3 at{0};
    float radius = 0.05f;
    glm::vec3 look{0, 0, 1};
    glm::vec3 iris{0.05f, 0.03f, 0.08f};
    std::string bone;
    std::string mesh = "Body";
};

struct KeyTrack {
    std::vector<float> times;
    std::vector<glm::vec3> values;  // rotate: Euler degrees (x, then y, then z); translate: metres; scale: factors
};

struct BoneKeys {
    KeyTrack rotate, translate, scale;
};

struct ClipRecipe {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::map<std::string, BoneKeys> bones;
    std::vector<std::pair<std::string, float>> events;  // name, seconds
};

struct ModelRecipe {
    std::string name;   // output name, "creatures/Cat_Small"
    std::string file;   // recipe file, for messages
    int triangleBudget = 4000;
    std::vector<Bone> bones;  // empty for a static prop
    std::vector<Group> groups;
    std::vector<Eye> eyes;
    std::vector<ClipRecipe> clips;
    std::vector<std::string> emptyNodes;  // named nodes with no mesh (a hair style that draws nothing)
    /// Model-space origin of a mesh node that the game turns or slides (a saw blade's hub, a lid's hinge):
    /// the node is written translated there, its vertices relative to it. Nodes not listed sit at 0.
    std::map<std::string, glm::vec3> pivots;

    int FindBone(const std::string& bone) const;
};

/// Reads recipes, resolving body plans and shared parts from the models folder.
class ModelLibrary {
public:
    explicit ModelLibrary(std::filesystem::path modelsDir);
    ~ModelLibrary();
    /// Every recipe file under the folder, sorted (plans, parts and names.json excluded).
    std::vector<std::filesystem::path> RecipeFiles() const;
    /// Files every recipe depends on (plans, parts), sorted.
    std::vector<std::filesystem::path> SharedFiles() const;
    std::vector<ModelRecipe> Load(const std::filesystem::path& file) const;
    /// Reads a recipe given as text (tests); `file` names it in messages.
    std::vector<ModelRecipe> LoadText(const std::string& text, const std::string& file) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace bake::models
