#include "tools/bake/models/GlbWriter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>

namespace bake::models {

namespace {

using Json = nlohmann::json;

constexpr int kFloat = 5126, kUShort = 5123, kUByte = 5121, kUInt = 5125;
constexpr int kArrayBuffer = 34962, kElementBuffer = 34963;

struct Builder {
    Json doc;
    std::vector<uint8_t> bin;

    int View(const void* data, size_t bytes, int target) {
        while (bin.size() % 4) bin.push_back(0);
        size_t offset = bin.size();
        bin.resize(offset + bytes);
        std::memcpy(bin.data() + offset, data, bytes);
        Json view = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}};
        if (target) view["target"] = target;
        doc["bufferViews"].push_back(view);
        return static_cast<int>(doc["bufferViews"].size() - 1);
    }

    int Accessor(const void* data, size_t count, int components, int type, size_t componentBytes, int target,
                 const char* shape, bool normalized = false, Json min = nullptr, Json max = nullptr) {
        int view = View(data, count * components * componentBytes, target);
        Json a = {{"bufferView", view}, {"componentType", type}, {"count", count}, {"type", shape}};
        if (normalized) a["normalized"] = true;
        if (!min.is_null()) a["min"] = min, a["max"] = max;
        doc["accessors"].push_back(a);
        return static_cast<int>(doc["accessors"].size() - 1);
    }

    int Vec3s(const std::vector<glm::vec3>& v, int target, bool bounds) {
        Json min = nullptr, max = nullptr;
        if (bounds) {
            glm::vec3 lo(1e30f), hi(-1e30f);
            for (auto& p : v) lo = glm::min(lo, p), hi = glm::max(hi, p);
            min = {lo.x, lo.y, lo.z};
            max = {hi.x, hi.y, hi.z};
        }
        return Accessor(v.data(), v.size(), 3, kFloat, 4, target, "VEC3", false, min, max);
    }

    int Times(const std::vector<float>& t) {
        return Accessor(t.data(), t.size(), 1, kFloat, 4, 0, "SCALAR", false, Json::array({t.front()}), Json::array({t.back()}));
    }
};

/// A track covering the whole clip: holds its first and last values out to 0 and the clip's end.
void Cover(std::vector<float>& times, std::vector<glm::vec3>& values, float duration) {
    if (times.front() > 0) times.insert(times.begin(), 0.0f), values.insert(values.begin(), values.front());
    if (times.back() < duration) times.push_back(duration), values.push_back(values.back());
}

}  // namespace

std::vector<uint8_t> WriteGlb(const BakedModel& model) {
    const ModelRecipe& recipe = *model.recipe;
    Builder b;
    b.doc["asset"] = {{"version", "2.0"}, {"generator", "Quillavex model baker"}};
    b.doc["scene"] = 0;
    b.doc["scenes"] = Json::array({Json::object({{"nodes", Json::array()}})});
    b.doc["nodes"] = Json::array();
    b.doc["meshes"] = Json::array();
    b.doc["accessors"] = Json::array();
    b.doc["bufferViews"] = Json::array();
    // Colour lives in the vertices; the material only says the surface is matt-glossy vinyl.
    b.doc["materials"] = Json::array({{{"name", "Vinyl"},
                                       {"pbrMetallicRoughness", {{"baseColorFactor", {1, 1, 1, 1}}, {"metallicFactor", 0}, {"roughnessFactor", 0.45}}}}});
    Json& sceneNodes = b.doc["scenes"][0]["nodes"];

    bool skinned = !recipe.bones.empty();
    for (size_t i = 0; i < recipe.bones.size(); ++i) {
        const Bone& bone = recipe.bones[i];
        glm::vec3 local = bone.parent >= 0 ? bone.at - recipe.bones[bone.parent].at : bone.at;
        Json node = {{"name", bone.name}};
        if (local != glm::vec3(0)) node["translation"] = {local.x, local.y, local.z};
        b.doc["nodes"].push_back(node);
        if (bone.parent < 0) sceneNodes.push_back(i);
        else b.doc["nodes"][bone.parent]["children"].push_back(i);
    }
    if (skinned) {
        std::vector<float> ibm;
        for (auto& bone : recipe.bones) {
            // Column-major translate(-at): the bind pose has no rotation or scale.
            float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -bone.at.x, -bone.at.y, -bone.at.z, 1};
            ibm.insert(ibm.end(), m, m + 16);
        }
        int acc = b.Accessor(ibm.data(), recipe.bones.size(), 16, kFloat, 4, 0, "MAT4");
        Json joints = Json::array();
        for (size_t i = 0; i < recipe.bones.size(); ++i) joints.push_back(i);
        b.doc["skins"] = Json::array({{{"joints", joints}, {"inverseBindMatrices", acc}, {"skeleton", 0}}});
    }

    for (auto& mesh : model.meshes) {
        Json attributes;
        attributes["POSITION"] = b.Vec3s(mesh.positions, kArrayBuffer, true);
        attributes["NORMAL"] = b.Vec3s(mesh.normals, kArrayBuffer, false);
        attributes["COLOR_0"] = b.Accessor(mesh.colors.data(), mesh.colors.size(), 4, kFloat, 4, kArrayBuffer, "VEC4");
        if (skinned) {
            if (recipe.bones.size() <= 256) {
                std::vector<uint8_t> j;
                for (auto& q : mesh.joints)
                    for (auto v : q) j.push_back(static_cast<uint8_t>(v));
                attributes["JOINTS_0"] = b.Accessor(j.data(), mesh.joints.size(), 4, kUByte, 1, kArrayBuffer, "VEC4");
            } else {
                attributes["JOINTS_0"] = b.Accessor(mesh.joints.data(), mesh.joints.size(), 4, kUShort, 2, kArrayBuffer, "VEC4");
            }
            attributes["WEIGHTS_0"] = b.Accessor(mesh.weights.data(), mesh.weights.size(), 4, kFloat, 4, kArrayBuffer, "VEC4");
        }
        int indices;
        if (mesh.positions.size() <= 65535) {
            std::vector<uint16_t> small(mesh.indices.begin(), mesh.indices.end());
            indices = b.Accessor(small.data(), small.size(), 1, kUShort, 2, kElementBuffer, "SCALAR");
        } else {
            indices = b.Accessor(mesh.indices.data(), mesh.indices.size(), 1, kUInt, 4, kElementBuffer, "SCALAR");
        }
        b.doc["meshes"].push_back({{"name", mesh.name},
                                   {"primitives", Json::array({{{"attributes", attributes}, {"indices", indices}, {"material", 0}}})}});
        Json node = {{"name", mesh.name}, {"mesh", b.doc["meshes"].size() - 1}};
        if (skinned) node["skin"] = 0;
        b.doc["nodes"].push_back(node);
        sceneNodes.push_back(b.doc["nodes"].size() - 1);
    }
    for (auto& name : recipe.emptyNodes) {
        b.doc["nodes"].push_back({{"name", name}});
        sceneNodes.push_back(b.doc["nodes"].size() - 1);
    }

    for (auto& clip : recipe.clips) {
        Json samplers = Json::array(), channels = Json::array();
        auto add = [&](int node, const char* path, std::vector<float> times, const void* data, int components, const char* shape) {
            int in = b.Times(times);
            int out = b.Accessor(data, times.size(), components, kFloat, 4, 0, shape);
            samplers.push_back({{"input", in}, {"output", out}, {"interpolation", "LINEAR"}});
            channels.push_back({{"sampler", samplers.size() - 1}, {"target", {{"node", node}, {"path", path}}}});
        };
        for (auto& [boneName, keys] : clip.bones) {
            int node = recipe.FindBone(boneName);
            const Bone& bone = recipe.bones[node];
            glm::vec3 rest = bone.parent >= 0 ? bone.at - recipe.bones[bone.parent].at : bone.at;
            if (!keys.rotate.times.empty()) {
                auto times = keys.rotate.times;
                auto values = keys.rotate.values;
                Cover(times, values, clip.duration);
                std::vector<glm::vec4> q;
                glm::quat previous(1, 0, 0, 0);
                for (auto& v : values) {
                    glm::quat r = glm::normalize(EulerDegrees(v));
                    if (glm::dot(r, previous) < 0) r = -r;  // the short way round between keys
                    previous = r;
                    q.push_back({r.x, r.y, r.z, r.w});
                }
                add(node, "rotation", times, q.data(), 4, "VEC4");
            }
            if (!keys.translate.times.empty()) {
                auto times = keys.translate.times;
                auto values = keys.translate.values;
                Cover(times, values, clip.duration);
                for (auto& v : values) v += rest;
                add(node, "translation", times, values.data(), 3, "VEC3");
            }
            if (!keys.scale.times.empty()) {
                auto times = keys.scale.times;
                auto values = keys.scale.values;
                Cover(times, values, clip.duration);
                add(node, "scale", times, values.data(), 3, "VEC3");
            }
        }
        if (channels.empty()) {
            // A still clip still lasts its duration: hold the root at rest.
            glm::vec3 rest = recipe.bones[0].at;
            std::vector<glm::vec3> values{rest, rest};
            add(0, "translation", {0.0f, clip.duration}, values.data(), 3, "VEC3");
        }
        Json events = Json::array();
        for (auto& [name, time] : clip.events) events.push_back({{"name", name}, {"time", time}});
        b.doc["animations"].push_back({{"name", clip.name},
                                       {"samplers", samplers},
                                       {"channels", channels},
                                       {"extras", {{"events", events}, {"loop", clip.loop}}}});
    }

    while (b.bin.size() % 4) b.bin.push_back(0);
    b.doc["buffers"] = Json::array({{{"byteLength", b.bin.size()}}});
    std::string json = b.doc.dump();
    while (json.size() % 4) json.push_back(' ');

    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    u32(0x46546C67);  // "glTF"
    u32(2);
    u32(static_cast<uint32_t>(12 + 8 + json.size() + 8 + b.bin.size()));
    u32(static_cast<uint32_t>(json.size()));
    u32(0x4E4F534A);  // "JSON"
    out.insert(out.end(), json.begin(), json.end());
    u32(static_cast<uint32_t>(b.bin.size()));
    u32(0x004E4942);  // "BIN"
    out.insert(out.end(), b.bin.begin(), b.bin.end());
    return out;
}

}  // namespace bake::models
