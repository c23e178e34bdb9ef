/*
 * Loads a binary glTF file and flattens its meshes into one vertex list and one index list,
 * already posed in world space. Node poses start from the file's rest values, are overwritten by
 * the chosen clip at the given time, and are then combined down the hierarchy. Meshes come last,
 * because their vertices need the finished matrices, either blended from joints or taken from the
 * mesh's own node. Read turns stored data into typed values throughout, and Sample picks the pose
 * between two keys.
 */
#include "tools/contact-sheet/SheetModel.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <functional>
#include <stdexcept>

namespace sheet {

namespace {

// Copies an accessor into a vector of T, passing each component through a float. Integers keep
// their stored value, so joint index 7 reads 7.0. The lookups use at(), so an index of -1, glTF's
// mark for an absent accessor, throws.
template <class T>
std::vector<T> Read(const tinygltf::Model& m, int accessor) {
    const auto& a = m.accessors.at(accessor);
    const auto& view = m.bufferViews.at(a.bufferView);
    const auto& buffer = m.buffers.at(view.buffer);
    size_t components = tinygltf::GetNumComponentsInType(a.type);
    size_t size = tinygltf::GetComponentSizeInBytes(a.componentType);
    // A byteStride of 0 means tightly packed elements: a vec3 of floats then steps 3 * 4 = 12
    // bytes. Interleaved views give their own step.
    size_t stride = view.byteStride ? view.byteStride : components * size;
    std::vector<T> out(a.count);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = buffer.data.data() + view.byteOffset + a.byteOffset + i * stride;
        float v[16] = {0};
        for (size_t c = 0; c < components && c < 16; ++c) {
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: v[c] = reinterpret_cast<const float*>(p)[c]; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v[c] = p[c]; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: v[c] = reinterpret_cast<const uint16_t*>(p)[c]; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: v[c] = float(reinterpret_cast<const uint32_t*>(p)[c]); break;
                default: throw std::runtime_error("unsupported component type");
            }
        }
        if constexpr (std::is_same_v<T, float>) out[i] = v[0];
        else if constexpr (std::is_same_v<T, glm::mat4>) out[i] = glm::make_mat4(v);
        else {
            T t{};
            for (int c = 0; c < T::length(); ++c) t[c] = v[c];
            out[i] = t;
        }
    }
    return out;
}

// Needs at least one key, times in ascending order and a value for each time. Outside the keys the
// first or last value holds.
template <class T>
T Sample(const std::vector<float>& times, const std::vector<T>& values, float t) {
    if (t <= times.front()) return values.front();
    for (size_t i = 1; i < times.size(); ++i)
        if (t <= times[i]) {
            // Earlier passes did not return, so t lies above times[i - 1] and u falls between 0
            // and 1. With keys at 0, 0.5 and 1, t = 0.75 stops at i = 2 with u = 0.5.
            float u = (t - times[i - 1]) / std::max(1e-6f, times[i] - times[i - 1]);
            // Rotations go along the arc, which keeps them unit length; a plain mix would shorten
            // them.
            if constexpr (std::is_same_v<T, glm::quat>) return glm::slerp(values[i - 1], values[i], u);
            else return glm::mix(values[i - 1], values[i], u);
        }
    return values.back();
}

}  // namespace

// A clip name that matches nothing leaves the rest pose. A hair name that matches nothing leaves
// out all nodes whose name starts with "Hair_".
SheetModel LoadSheetModel(const std::filesystem::path& file, const std::string& hair, const std::string& clip, float time) {
    tinygltf::Model m;
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    if (!loader.LoadBinaryFromFile(&m, &error, &warning, file.string()))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error));
    SheetModel out;
    out.name = file.stem().string();
    for (auto& a : m.animations) out.clips.push_back(a.name);

    // Local poses, then posed by the clip, then world matrices down the hierarchy.
    size_t n = m.nodes.size();
    std::vector<glm::vec3> t(n, glm::vec3(0)), s(n, glm::vec3(1));
    std::vector<glm::quat> r(n, glm::quat(1, 0, 0, 0));
    for (size_t i = 0; i < n; ++i) {
        auto& node = m.nodes[i];
        if (node.translation.size() == 3) t[i] = glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
        // glTF stores quaternions as x, y, z, w, while this constructor takes w first. The clip's
        // rotations are reordered the same way.
        if (node.rotation.size() == 4) r[i] = glm::quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]));
        if (node.scale.size() == 3) s[i] = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
    }
    for (auto& a : m.animations) {
        if (a.name != clip) continue;
        for (auto& ch : a.channels) {
            auto& sm = a.samplers[ch.sampler];
            auto times = Read<float>(m, sm.input);
            if (ch.target_path == "rotation") {
                auto v = Read<glm::vec4>(m, sm.output);
                std::vector<glm::quat> q;
                for (auto& x : v) q.emplace_back(x.w, x.x, x.y, x.z);
                // The sampled value replaces the rest value rather than adding to it, and parts of
                // the pose without a channel keep theirs.
                r[ch.target_node] = Sample(times, q, time);
            } else if (ch.target_path == "translation") {
                t[ch.target_node] = Sample(times, Read<glm::vec3>(m, sm.output), time);
            } else if (ch.target_path == "scale") {
                s[ch.target_node] = Sample(times, Read<glm::vec3>(m, sm.output), time);
            }
        }
    }
    // glTF nodes list their children, so the links are turned round here; -1 marks a root.
    std::vector<int> parent(n, -1);
    for (size_t i = 0; i < n; ++i)
        for (int c : m.nodes[i].children) parent[c] = static_cast<int>(i);
    std::vector<glm::mat4> world(n);
    std::vector<bool> done(n, false);
    // Recursion lets a parent stand after its child in the node list. Results are cached, so the
    // pose must be final before the first call.
    std::function<glm::mat4(int)> worldOf = [&](int i) -> glm::mat4 {
        if (done[i]) return world[i];
        glm::mat4 local = glm::translate(glm::mat4(1), t[i]) * glm::mat4_cast(r[i]) * glm::scale(glm::mat4(1), s[i]);
        world[i] = parent[i] >= 0 ? worldOf(parent[i]) * local : local;
        done[i] = true;
        return world[i];
    };

    for (size_t ni = 0; ni < n; ++ni) {
        auto& node = m.nodes[ni];
        if (node.mesh < 0) continue;
        bool isHair = node.name.rfind("Hair_", 0) == 0;
        if (isHair && node.name != hair) continue;
        std::vector<glm::mat4> joints;
        if (node.skin >= 0) {
            auto& skin = m.skins[node.skin];
            auto ibm = Read<glm::mat4>(m, skin.inverseBindMatrices);
            // The inverse bind matrix takes a vertex into the joint's own space, and the joint's
            // world matrix then carries it to the posed place. Both lists run in the skin's joint
            // order.
            for (size_t j = 0; j < skin.joints.size(); ++j) joints.push_back(worldOf(skin.joints[j]) * ibm[j]);
        }
        // Joint matrices already lead to world space, so a skinned mesh's own node transform is
        // left out, as glTF asks.
        glm::mat4 nodeWorld = node.skin >= 0 ? glm::mat4(1) : worldOf(static_cast<int>(ni));
        for (auto& prim : m.meshes[node.mesh].primitives) {
            auto pos = Read<glm::vec3>(m, prim.attributes.at("POSITION"));
            auto nor = Read<glm::vec3>(m, prim.attributes.at("NORMAL"));
            std::vector<glm::vec4> col(pos.size(), glm::vec4(1));
            if (prim.attributes.count("COLOR_0")) col = Read<glm::vec4>(m, prim.attributes.at("COLOR_0"));
            std::vector<glm::vec4> js, ws;
            if (!joints.empty()) {
                js = Read<glm::vec4>(m, prim.attributes.at("JOINTS_0"));
                ws = Read<glm::vec4>(m, prim.attributes.at("WEIGHTS_0"));
            }
            // Indices count from 0 within a primitive, so they are shifted by the vertices already
            // stored: after 24 vertices, index 5 becomes 29.
            uint32_t base = static_cast<uint32_t>(out.vertices.size());
            for (size_t i = 0; i < pos.size(); ++i) {
                glm::mat4 skinM = nodeWorld;
                if (!joints.empty()) {
                    skinM = glm::mat4(0);
                    // Blends up to four joints by weight: 0.75 and 0.25 give three quarters of one
                    // matrix plus a quarter of the other.
                    for (int k = 0; k < 4; ++k) skinM += joints.at(static_cast<size_t>(js[i][k])) * ws[i][k];
                }
                glm::vec3 p = glm::vec3(skinM * glm::vec4(pos[i], 1));
                // The inverse transpose keeps normals perpendicular to the surface under uneven
                // scaling, and normalizing restores their length.
                glm::vec3 q = glm::normalize(glm::mat3(glm::transpose(glm::inverse(skinM))) * nor[i]);
                out.vertices.push_back({p, q, col[i]});
                // The bounds grow from posed positions, so hair left out has no part in them.
                out.lo = glm::min(out.lo, p);
                out.hi = glm::max(out.hi, p);
            }
            // Indices travel as floats here, which hold whole numbers exactly up to 16,777,216.
            auto idx = Read<float>(m, prim.indices);
            for (float i : idx) out.indices.push_back(base + static_cast<uint32_t>(i));
        }
    }
    out.triangles = out.indices.size() / 3;
    return out;
}

}  // namespace sheet
