/*
 * Turns binary glTF bytes into a ModelData and keeps loaded models by path. ModelLoader checks the
 * header and lets tinygltf decode the container; Converter then builds nodes, skeleton, meshes and
 * clips in that order, each pass using index tables the earlier ones filled. Vertex, matrix and
 * key data come through Reader, which checks ranges before it touches a buffer. Broken references
 * end in a ModelError that names the file. ModelCache shares one model a path, and its
 * asynchronous load parses on another thread but touches the cache only from the coroutine.
 */
#include "engine/assets/ModelLoader.h"

#include "engine/assets/AssetPaths.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <map>

namespace qv {

namespace {

// glTF is right-handed with +y up, +z the asset's front and -x its right; the engine is left-handed with +x
// right. Mirroring x converts one into the other and keeps the front at +z: M = diag(-1, 1, 1).
Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x reverses turns about y and z and keeps those about x. A quarter turn about y, (w
// 0.707, y 0.707), takes +z to +x; mirrored it must take +z to -x, which is (w 0.707, y -0.707).
Quat Mirror(Quat q) { return Quat(q.w, q.x, -q.y, -q.z); }
// The mirror is its own inverse, so applying it on both sides goes from engine axes to glTF axes,
// through m, and back. A translation of (2, 3, 4) becomes (-2, 3, 4), and a scale along the axes
// comes out unchanged.
Mat4 Mirror(const Mat4& m) {
    const Mat4 mirror = glm::scale(Mat4(1), Vec3{-1, 1, 1});
    return mirror * m * mirror;
}

/// Reads accessors with every index and range checked, so a broken file fails with a clear message.
class Reader {
public:
    // Keeps references to both arguments, so the parsed model and the name must outlive the
    // reader.
    Reader(const tinygltf::Model& model, const std::string& file) : _m(model), _file(file) {}

    [[noreturn]] void Fail(const std::string& what) const { throw ModelError(fmt::format("{}: {}", _file, what)); }

    // A negative index fails here like one past the end; for optional accessors the caller tests
    // for -1 first.
    const tinygltf::Accessor& Accessor(int index, const std::string& what) const {
        if (index < 0 || static_cast<size_t>(index) >= _m.accessors.size())
            Fail(fmt::format("{} refers to accessor {}, but the file has {}", what, index, _m.accessors.size()));
        return _m.accessors[static_cast<size_t>(index)];
    }

    /// Every element as `components` floats, integers normalised when the accessor says so.
    std::vector<float> Floats(int index, int components, const std::string& what) const {
        const auto& a = Accessor(index, what);
        int have = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
        // A wrong element width has to stop here, because callers step through the flat result by
        // the width they asked for.
        if (have != components)
            Fail(fmt::format("{} (accessor {}) has {} components an element, expected {}", what, index, have, components));
        // Packed without gaps whatever the stride of the source: component 1 of element 2 in a
        // 3-component accessor lands at out[7].
        std::vector<float> out(a.count * static_cast<size_t>(components));
        ForEach(a, index, what, [&](const uint8_t* p, size_t i) {
            for (int c = 0; c < components; ++c) out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = Component(a, p, c);
        });
        return out;
    }

    // Flat like Floats(), but the width is the accessor's own, so a caller that needs a certain
    // width has to check the size of the result. Signed and float components fail at the first
    // element.
    std::vector<uint32_t> Integers(int index, const std::string& what) const {
        const auto& a = Accessor(index, what);
        int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
        std::vector<uint32_t> out(a.count * static_cast<size_t>(components));
        ForEach(a, index, what, [&](const uint8_t* p, size_t i) {
            for (int c = 0; c < components; ++c) {
                uint32_t v = 0;
                switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = p[c]; break;
                // Copied with memcpy because the address inside the byte buffer need not be
                // aligned for the type.
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: { uint16_t s; std::memcpy(&s, p + 2 * c, 2); v = s; break; }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&v, p + 4 * c, 4); break;
                default: Fail(fmt::format("{} (accessor {}) must hold unsigned integers", what, index));
                }
                out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = v;
            }
        });
        return out;
    }

    // Takes the declared element count without reading data, so counts can be compared before an
    // attribute is decoded.
    size_t Count(int index, const std::string& what) const { return Accessor(index, what).count; }

private:
    // Reads component c of the element at p. A normalised unsigned byte of 51 gives 51 / 255 =
    // 0.2. Signed types have one more negative step than positive ones: -128 / 127 is about
    // -1.008, so the result is clamped to -1.
    static float Component(const tinygltf::Accessor& a, const uint8_t* p, int c) {
        switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: { float f; std::memcpy(&f, p + 4 * c, 4); return f; }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return a.normalized ? p[c] / 255.0f : p[c];
        case TINYGLTF_COMPONENT_TYPE_BYTE: { int8_t v; std::memcpy(&v, p + c, 1); return a.normalized ? std::max(v / 127.0f, -1.0f) : v; }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: { uint16_t v; std::memcpy(&v, p + 2 * c, 2); return a.normalized ? v / 65535.0f : v; }
        case TINYGLTF_COMPONENT_TYPE_SHORT: { int16_t v; std::memcpy(&v, p + 2 * c, 2); return a.normalized ? std::max(v / 32767.0f, -1.0f) : v; }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: { uint32_t v; std::memcpy(&v, p + 4 * c, 4); return static_cast<float>(v); }
        default: return 0;
        }
    }

    // Calls use(pointer, index) for each element, in order. The ranges are checked once up front
    // against the furthest byte that will be read, so the callbacks need no checks of their own.
    template <class F>
    void ForEach(const tinygltf::Accessor& a, int index, const std::string& what, F&& use) const {
        if (a.sparse.isSparse) Fail(fmt::format("{} (accessor {}) is sparse, which models may not use", what, index));
        // Leaves before count - 1 below could wrap around; an empty accessor therefore needs no
        // buffer view.
        if (a.count == 0) return;
        if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= _m.bufferViews.size())
            Fail(fmt::format("{} (accessor {}) refers to buffer view {}, but the file has {}", what, index, a.bufferView, _m.bufferViews.size()));
        const auto& view = _m.bufferViews[static_cast<size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= _m.buffers.size())
            Fail(fmt::format("buffer view {} refers to buffer {}, but the file has {}", a.bufferView, view.buffer, _m.buffers.size()));
        const auto& buffer = _m.buffers[static_cast<size_t>(view.buffer)].data;
        int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
        if (componentSize <= 0 || components <= 0) Fail(fmt::format("{} (accessor {}) has an unknown element type", what, index));
        size_t element = static_cast<size_t>(componentSize) * static_cast<size_t>(components);
        // A stride of 0 means the elements are tightly packed.
        size_t stride = view.byteStride ? view.byteStride : element;
        // The last element needs its own size rather than a full stride. With offset 4, stride 16,
        // element 12 and 3 elements this is 4 + 32 + 12 = 48 bytes, where 3 full strides would ask
        // for 52.
        size_t need = a.byteOffset + stride * (a.count - 1) + element;
        // Two separate limits: the view must lie inside its buffer, and the elements must lie
        // inside the view.
        if (view.byteOffset + view.byteLength > buffer.size() || need > view.byteLength)
            Fail(fmt::format("{} (accessor {}) reads {} bytes of buffer view {}, which holds {} of a buffer of {}", what, index, need,
                             a.bufferView, view.byteLength, buffer.size()));
        const uint8_t* base = buffer.data() + view.byteOffset + a.byteOffset;
        for (size_t i = 0; i < a.count; ++i) use(base + stride * i, i);
    }

    const tinygltf::Model& _m;
    const std::string& _file;
};

// Gives a node's local pose in engine axes, from its matrix if it has one and otherwise from the
// separate parts, where a missing part takes its identity value.
void NodeTrs(const tinygltf::Node& n, Vec3& t, Quat& r, Vec3& s) {
    if (n.matrix.size() == 16) {
        Mat4 m;
        // Both glTF and glm store matrices by column, so entry 13 goes to m[3][1], the y of the
        // translation.
        for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(n.matrix[static_cast<size_t>(i)]);
        Vec3 skew;
        Vec4 perspective;
        // Skew and perspective are dropped, as ModelNode holds only position, rotation and scale.
        glm::decompose(Mirror(m), s, r, t, skew, perspective);
        return;
    }
    t = n.translation.size() == 3 ? Mirror(Vec3(n.translation[0], n.translation[1], n.translation[2])) : Vec3{0};
    // glTF stores x, y, z, w, while the Quat constructor takes w first.
    r = n.rotation.size() == 4 ? Mirror(Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                             static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])))
                               : Quat(1, 0, 0, 0);
    // Not mirrored: a scale along the axes is the same on both sides of the mirror.
    s = n.scale.size() == 3 ? Vec3(n.scale[0], n.scale[1], n.scale[2]) : Vec3{1};
}

// Replaces tinygltf's image decoding. Returning true reports success, so embedded textures are
// skipped instead of failing the load.
bool NoImages(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) { return true; }

// Carries one file through the four passes. The tables at the end are filled as the passes go and
// are not cleared, so a Converter is good for a single Run().
class Converter {
public:
    Converter(const tinygltf::Model& m, const std::string& file) : _m(m), _file(file), _r(m, file) {}

    ModelPtr Run() {
        auto out = std::make_shared<ModelData>();
        out->name = _file;
        // The order matters: Skeleton() sets the joint numbers on the nodes, Meshes() remaps
        // vertex joints through its table, and Clips() finds its targets by those numbers.
        Nodes(*out);
        Skeleton(*out);
        Meshes(*out);
        Clips(*out);
        return out;
    }

private:
    // Flattens the hierarchy depth first. A node is stored before its children are visited, which
    // gives the parents-first order that the skeleton pass and ModelInstance rely on.
    void Nodes(ModelData& out) {
        std::vector<int> roots;
        // tinygltf gives -1 when the file names no default scene; the first one is used then.
        int scene = _m.defaultScene >= 0 ? _m.defaultScene : 0;
        if (static_cast<size_t>(scene) < _m.scenes.size()) {
            roots = _m.scenes[static_cast<size_t>(scene)].nodes;
        } else {
            // Without a scene, the roots are the nodes that no other node lists as a child.
            std::vector<bool> isChild(_m.nodes.size());
            for (const auto& n : _m.nodes)
                for (int c : n.children)
                    if (c >= 0 && static_cast<size_t>(c) < isChild.size()) isChild[static_cast<size_t>(c)] = true;
            for (size_t i = 0; i < _m.nodes.size(); ++i)
                if (!isChild[i]) roots.push_back(static_cast<int>(i));
        }
        // Nodes the walk does not reach keep -1, which the later passes read as not being in the
        // scene.
        _nodeIndex.assign(_m.nodes.size(), -1);
        std::function<void(int, int, int)> visit = [&](int gltf, int parent, int depth) {
            if (gltf < 0 || static_cast<size_t>(gltf) >= _m.nodes.size())
                _r.Fail(fmt::format("node {} is listed, but the file has {} nodes", gltf, _m.nodes.size()));
            // An index already set means a second parent or a cycle. As the index is stored before
            // the children are visited, A -> B -> A is caught on its second visit to A. Chains
            // deeper than 512 levels are refused here too, which bounds the recursion.
            if (_nodeIndex[static_cast<size_t>(gltf)] >= 0 || depth > 512)
                _r.Fail(fmt::format("node {} appears twice in the hierarchy", gltf));
            const auto& n = _m.nodes[static_cast<size_t>(gltf)];
            ModelNode node;
            node.name = n.name.empty() ? fmt::format("node{}", gltf) : n.name;
            node.parent = parent;
            NodeTrs(n, node.position, node.rotation, node.scale);
            int index = static_cast<int>(out.nodes.size());
            _nodeIndex[static_cast<size_t>(gltf)] = index;
            // Pushed together with the node, so both lists share one index.
            _gltfOf.push_back(gltf);
            out.nodes.push_back(node);
            // The children get an index, not a reference: their own pushes may move the storage of
            // out.nodes.
            for (int c : n.children) visit(c, index, depth + 1);
        };
        for (int r : roots) visit(r, -1, 0);
    }

    Mat4 Local(const ModelNode& n) const { return ComposeTrs(n.position, n.rotation, n.scale); }

    void Skeleton(ModelData& out) {
        // Leaves _skinToSkeleton empty, which tells Meshes() to skip joints and weights.
        if (_m.skins.empty()) return;
        const auto& skin = _m.skins[0];
        auto skeleton = std::make_shared<SkeletonData>();
        // Joints in hierarchy order, so parents come before children whatever the skin lists.
        std::vector<int> skinJointOfNode(out.nodes.size(), -1);
        // First notes which node each skin joint is; the joints themselves are made in node order
        // further down.
        for (size_t j = 0; j < skin.joints.size(); ++j) {
            int g = skin.joints[j];
            if (g < 0 || static_cast<size_t>(g) >= _m.nodes.size() || _nodeIndex[static_cast<size_t>(g)] < 0)
                _r.Fail(fmt::format("skin 0 joint {} is node {}, which is not in the scene", j, g));
            skinJointOfNode[static_cast<size_t>(_nodeIndex[static_cast<size_t>(g)])] = static_cast<int>(j);
        }
        // Joints keep an identity inverse bind when the skin gives no matrices.
        std::vector<Mat4> inverseBinds(skin.joints.size(), Mat4(1));
        if (skin.inverseBindMatrices >= 0) {
            auto f = _r.Floats(skin.inverseBindMatrices, 16, "skin 0 inverse bind matrices");
            // Spare matrices are accepted and ignored; too few is an error, as the loop below
            // reads 16 floats for each joint.
            if (f.size() / 16 < skin.joints.size())
                _r.Fail(fmt::format("skin 0 has {} joints but {} inverse bind matrices", skin.joints.size(), f.size() / 16));
            for (size_t j = 0; j < skin.joints.size(); ++j) {
                Mat4 m;
                for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = f[j * 16 + static_cast<size_t>(i)];
                inverseBinds[j] = Mirror(m);
            }
        }
        // Maps the skin's joint numbers to ours. If the skin lists hand, then arm, and arm is the
        // parent, arm becomes joint 0 and hand joint 1, so the table holds {1, 0}.
        _skinToSkeleton.assign(skin.joints.size(), 0);
        for (size_t i = 0; i < out.nodes.size(); ++i) {
            int sj = skinJointOfNode[i];
            if (sj < 0) continue;
            ModelNode& node = out.nodes[i];
            Joint joint;
            joint.name = node.name;
            joint.restPosition = node.position;
            joint.restRotation = node.rotation;
            joint.restScale = node.scale;
            joint.inverseBind = inverseBinds[static_cast<size_t>(sj)];
            // Nodes between this joint and its nearest joint ancestor fold into parentOffset.
            Mat4 offset(1);
            int p = node.parent;
            // Works because ancestors come earlier in the list and already have their joint
            // number. For a joint under A under B, both plain nodes, the offset grows from
            // Local(A) to Local(B) * Local(A).
            while (p >= 0 && out.nodes[static_cast<size_t>(p)].joint < 0) {
                offset = Local(out.nodes[static_cast<size_t>(p)]) * offset;
                p = out.nodes[static_cast<size_t>(p)].parent;
            }
            // A joint with no joint above it gets -1, and its offset then covers the whole chain
            // up to the scene root.
            joint.parent = p >= 0 ? out.nodes[static_cast<size_t>(p)].joint : -1;
            joint.parentOffset = offset;
            // The number is taken before the push, so it is the index the joint is about to get.
            node.joint = static_cast<int>(skeleton->joints.size());
            _skinToSkeleton[static_cast<size_t>(sj)] = static_cast<uint16_t>(node.joint);
            skeleton->joints.push_back(joint);
        }
        out.skeleton = skeleton;
    }

    // Returns the shared material and sets color on each call, also when the material comes from
    // the cache. An index below 0 means the primitive has none: it gets white and the one default
    // material.
    MaterialPtr MaterialFor(int index, Vec4& color) {
        color = Vec4{1};
        if (index < 0) {
            if (!_defaultMaterial) {
                auto m = std::make_shared<Material>();
                m->name = "default";
                _defaultMaterial = m;
            }
            return _defaultMaterial;
        }
        if (static_cast<size_t>(index) >= _m.materials.size())
            _r.Fail(fmt::format("a primitive uses material {}, but the file has {}", index, _m.materials.size()));
        const auto& f = _m.materials[static_cast<size_t>(index)].pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4) color = Vec4(f[0], f[1], f[2], f[3]);
        // The lookup inserts a null entry on first use, and the reference lets the new material be
        // stored straight into it.
        auto& cached = _materials[index];
        if (!cached) {
            auto m = std::make_shared<Material>();
            m->name = _m.materials[static_cast<size_t>(index)].name;
            m->color = color;
            // Transparency follows from the alpha of the base colour alone: 0.5 blends, 1 keeps
            // the blend mode a Material starts with.
            if (color.a < 1) m->blend = BlendMode::Transparent;
            cached = m;
        }
        return cached;
    }

    void Meshes(ModelData& out) {
        // Converts each mesh of the file, drawn or not, so a mesh keeps its glTF index and nodes
        // can refer to it unchanged.
        for (size_t mi = 0; mi < _m.meshes.size(); ++mi) {
            const auto& gm = _m.meshes[mi];
            ModelMesh mesh;
            mesh.name = gm.name.empty() ? fmt::format("mesh{}", mi) : gm.name;
            for (size_t pi = 0; pi < gm.primitives.size(); ++pi) {
                const auto& prim = gm.primitives[pi];
                std::string what = fmt::format("mesh '{}' primitive {}", mesh.name, pi);
                // A mode of -1 is tinygltf's unset value and counts as triangles, the glTF
                // default.
                if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1)
                    _r.Fail(fmt::format("{} has mode {}; only triangles are drawn", what, prim.mode));
                auto attribute = [&](const char* name) {
                    auto it = prim.attributes.find(name);
                    return it == prim.attributes.end() ? -1 : it->second;
                };
                int position = attribute("POSITION");
                if (position < 0) _r.Fail(fmt::format("{} has no POSITION accessor", what));
                auto data = std::make_shared<MeshData>();
                // Parts are numbered only when there are several: body alone, or body/0 and
                // body/1.
                data->name = mesh.name + (gm.primitives.size() > 1 ? fmt::format("/{}", pi) : "");
                auto p = _r.Floats(position, 3, what + " POSITION");
                size_t n = p.size() / 3;
                data->positions.resize(n);
                for (size_t i = 0; i < n; ++i) data->positions[i] = Mirror(Vec3(p[3 * i], p[3 * i + 1], p[3 * i + 2]));
                // One index selects a vertex across every attribute, so each list must be as long
                // as the positions.
                auto sameCount = [&](int accessor, const char* name) {
                    if (_r.Count(accessor, what + " " + name) != n)
                        _r.Fail(fmt::format("{} {} has {} elements but POSITION has {}", what, name, _r.Count(accessor, what), n));
                };
                if (int a = attribute("NORMAL"); a >= 0) {
                    sameCount(a, "NORMAL");
                    auto v = _r.Floats(a, 3, what + " NORMAL");
                    data->normals.resize(n);
                    // Normals take the same mirror as positions; a reflection keeps their length.
                    for (size_t i = 0; i < n; ++i) data->normals[i] = Mirror(Vec3(v[3 * i], v[3 * i + 1], v[3 * i + 2]));
                }
                if (int a = attribute("COLOR_0"); a >= 0) {
                    sameCount(a, "COLOR_0");
                    // Colours may be RGB or RGBA. Any other width is asked for as 3 and so fails
                    // in Floats(); RGB gets an alpha of 1.
                    int c = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(_r.Accessor(a, what).type)) == 4 ? 4 : 3;
                    auto v = _r.Floats(a, c, what + " COLOR_0");
                    data->colors.resize(n);
                    for (size_t i = 0; i < n; ++i)
                        data->colors[i] = Vec4(v[c * i], v[c * i + 1], v[c * i + 2], c == 4 ? v[c * i + 3] : 1.0f);
                }
                if (int a = attribute("TEXCOORD_0"); a >= 0) {
                    sameCount(a, "TEXCOORD_0");
                    auto v = _r.Floats(a, 2, what + " TEXCOORD_0");
                    data->uvs.resize(n);
                    for (size_t i = 0; i < n; ++i) data->uvs[i] = Vec2(v[2 * i], v[2 * i + 1]);
                }
                int joints = attribute("JOINTS_0"), weights = attribute("WEIGHTS_0");
                // Both attributes and a skin are needed; otherwise the mesh carries no joint data
                // at all.
                if (joints >= 0 && weights >= 0 && !_skinToSkeleton.empty()) {
                    sameCount(joints, "JOINTS_0");
                    sameCount(weights, "WEIGHTS_0");
                    auto j = _r.Integers(joints, what + " JOINTS_0");
                    auto w = _r.Floats(weights, 4, what + " WEIGHTS_0");
                    // Integers() does not check the width, and the loop below reads four joints a
                    // vertex.
                    if (j.size() != n * 4) _r.Fail(fmt::format("{} JOINTS_0 must have 4 components an element", what));
                    data->joints.resize(n);
                    data->weights.resize(n);
                    for (size_t i = 0; i < n; ++i) {
                        for (int k = 0; k < 4; ++k) {
                            uint32_t sj = j[4 * i + static_cast<size_t>(k)];
                            if (sj >= _skinToSkeleton.size())
                                _r.Fail(fmt::format("{} vertex {} uses joint {}, but the skin has {}", what, i, sj, _skinToSkeleton.size()));
                            // Vertices name joints by the skin's order, while poses are stored in
                            // skeleton order, so each number goes through the table.
                            data->joints[i][k] = _skinToSkeleton[sj];
                        }
                        data->weights[i] = Vec4(w[4 * i], w[4 * i + 1], w[4 * i + 2], w[4 * i + 3]);
                    }
                }
                if (prim.indices >= 0) {
                    data->indices = _r.Integers(prim.indices, what + " indices");
                } else {
                    // Without indices the vertices are taken in order, three to a triangle.
                    data->indices.resize(n);
                    for (size_t i = 0; i < n; ++i) data->indices[i] = static_cast<uint32_t>(i);
                }
                if (data->indices.size() % 3 != 0)
                    _r.Fail(fmt::format("{} has {} indices, not a whole number of triangles", what, data->indices.size()));
                // Checked in full here, so code that draws or measures the mesh can use the
                // indices directly.
                for (size_t i = 0; i < data->indices.size(); ++i)
                    if (data->indices[i] >= n)
                        _r.Fail(fmt::format("{} index {} is {}, out of range for {} vertices", what, i, data->indices[i], n));
                // Mirrored, glTF's counter-clockwise fronts still read counter-clockwise in our axes; swapping
                // two corners makes them clockwise, as the engine draws fronts.
                for (size_t i = 0; i + 2 < data->indices.size(); i += 3) std::swap(data->indices[i + 1], data->indices[i + 2]);
                data->ComputeBounds();
                ModelPrimitive primitive;
                primitive.material = MaterialFor(prim.material, primitive.baseColor);
                primitive.mesh = data;
                mesh.primitives.push_back(std::move(primitive));
            }
            out.meshes.push_back(std::move(mesh));
        }
        // Runs after all meshes are converted, so the range test sees the complete list.
        for (size_t i = 0; i < out.nodes.size(); ++i) {
            const auto& gn = _m.nodes[static_cast<size_t>(_gltfOf[i])];
            if (gn.mesh < 0) continue;
            if (static_cast<size_t>(gn.mesh) >= out.meshes.size())
                _r.Fail(fmt::format("node '{}' uses mesh {}, but the file has {}", out.nodes[i].name, gn.mesh, out.meshes.size()));
            out.nodes[i].mesh = gn.mesh;
            // Only the first skin has a skeleton here, so a node with another skin is drawn as a
            // rigid mesh.
            out.nodes[i].skinned = gn.skin == 0 && out.skeleton;
        }
    }

    void Clips(ModelData& out) {
        for (size_t ai = 0; ai < _m.animations.size(); ++ai) {
            const auto& ga = _m.animations[ai];
            auto clip = std::make_shared<ClipData>();
            clip->name = ga.name.empty() ? fmt::format("clip{}", ai) : ga.name;
            std::string what = fmt::format("animation '{}'", clip->name);
            // Gathers the separate translation, rotation and scale channels of a joint in one
            // track. The map is ordered, so the tracks come out by rising joint number.
            std::map<int, JointTrack> tracks;
            for (size_t ci = 0; ci < ga.channels.size(); ++ci) {
                const auto& ch = ga.channels[ci];
                if (ch.target_node < 0 || static_cast<size_t>(ch.target_node) >= _m.nodes.size())
                    _r.Fail(fmt::format("{} channel {} targets node {}, but the file has {}", what, ci, ch.target_node, _m.nodes.size()));
                if (ch.sampler < 0 || static_cast<size_t>(ch.sampler) >= ga.samplers.size())
                    _r.Fail(fmt::format("{} channel {} uses sampler {}, but it has {}", what, ci, ch.sampler, ga.samplers.size()));
                int node = _nodeIndex[static_cast<size_t>(ch.target_node)];
                // Only joints animate; other targets (and morph weights) are left out.
                if (node < 0 || out.nodes[static_cast<size_t>(node)].joint < 0 || ch.target_path == "weights") continue;
                const auto& sampler = ga.samplers[static_cast<size_t>(ch.sampler)];
                auto times = _r.Floats(sampler.input, 1, what + " input");
                int components = ch.target_path == "rotation" ? 4 : 3;
                auto values = _r.Floats(sampler.output, components, what + " output");
                // Cubic splines store in-tangent, value, out-tangent: keep the values.
                size_t per = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
                // Five keys need 5 values, or 15 for a cubic spline. The loop below relies on this
                // when it points into values.
                if (values.size() / static_cast<size_t>(components) != times.size() * per)
                    _r.Fail(fmt::format("{} channel {} has {} keys but {} values", what, ci, times.size(),
                                        values.size() / static_cast<size_t>(components)));
                JointTrack& track = tracks[out.nodes[static_cast<size_t>(node)].joint];
                track.joint = out.nodes[static_cast<size_t>(node)].joint;
                for (size_t k = 0; k < times.size(); ++k) {
                    // For a cubic spline, per is 3 and the + 1 steps over the in-tangent: key 2 of
                    // a rotation starts at (2 * 3 + 1) * 4 = 28. Otherwise it starts at 2 * 4 = 8.
                    const float* v = &values[(k * per + (per == 3 ? 1 : 0)) * static_cast<size_t>(components)];
                    // The clip lasts until the latest key of any channel that was kept.
                    clip->duration = std::max(clip->duration, times[k]);
                    if (ch.target_path == "translation") {
                        track.positionTimes.push_back(times[k]);
                        track.positions.push_back(Mirror(Vec3(v[0], v[1], v[2])));
                    } else if (ch.target_path == "rotation") {
                        track.rotationTimes.push_back(times[k]);
                        // The file's x, y, z, w is reordered to w first. Normalising matters
                        // because keys stored as small integers are only close to unit length.
                        track.rotations.push_back(glm::normalize(Mirror(Quat(v[3], v[0], v[1], v[2]))));
                    } else if (ch.target_path == "scale") {
                        track.scaleTimes.push_back(times[k]);
                        track.scales.push_back(Vec3(v[0], v[1], v[2]));
                    }
                }
            }
            for (auto& [joint, track] : tracks) clip->tracks.push_back(std::move(track));
            ReadExtras(ga.extras, *clip, what);
            out.clips.push_back(std::move(clip));
        }
    }

    // Reads the optional loop flag and event list from the animation's extras. What is absent
    // leaves the clip's own defaults, but an entry of the wrong type fails the load instead of
    // being skipped.
    void ReadExtras(const tinygltf::Value& extras, ClipData& clip, const std::string& what) {
        if (!extras.IsObject()) return;
        if (extras.Has("loop")) {
            const auto& loop = extras.Get("loop");
            if (!loop.IsBool()) _r.Fail(fmt::format("{} extras.loop must be true or false", what));
            clip.loop = loop.Get<bool>();
        }
        if (!extras.Has("events")) return;
        const auto& events = extras.Get("events");
        if (!events.IsArray()) _r.Fail(fmt::format("{} extras.events must be a list", what));
        for (size_t i = 0; i < events.ArrayLen(); ++i) {
            const auto& e = events.Get(static_cast<int>(i));
            // The order of the tests matters: each one makes sure the next may look inside the
            // value.
            if (!e.IsObject() || !e.Has("name") || !e.Get("name").IsString() || !e.Has("time") || !e.Get("time").IsNumber())
                _r.Fail(fmt::format("{} extras.events[{}] needs a text \"name\" and a number \"time\"", what, i));
            clip.events.push_back({e.Get("name").Get<std::string>(), static_cast<float>(e.Get("time").GetNumberAsDouble())});
        }
        // Sorted by time, and stable, so events at the same moment keep the order of the file.
        std::stable_sort(clip.events.begin(), clip.events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }

    const tinygltf::Model& _m;
    const std::string& _file;
    Reader _r;
    std::vector<int> _nodeIndex;  // glTF node -> ModelData node, or -1
    std::vector<int> _gltfOf;     // ModelData node -> glTF node
    // Skin joint number -> skeleton joint; empty when the file has no skin.
    std::vector<uint16_t> _skinToSkeleton;
    // Keyed by glTF material index, so primitives with the same index share one object.
    std::map<int, MaterialPtr> _materials;
    MaterialPtr _defaultMaterial;
};

// Takes path by value, so the coroutine's frame owns it across the suspension; a reference could
// dangle by the next tick.
Task<ModelPtr> LoadLater(ModelCache* cache, std::string path) {
    // The file is read and parsed on a thread of its own while the tick ends and the frame is drawn; the next
    // tick takes the model, waiting for what is left of the parse. The answer comes on the same tick as it would
    // with the parse done here, so the game plays the same.
    std::future<ModelPtr> parsed;
    // The worker gets its own copy of the path and does not touch the cache. A future from
    // std::async waits in its destructor, so dropping the task early blocks until the parse ends.
    if (!cache->Contains(path)) parsed = std::async(std::launch::async, [path] { return ModelLoader::LoadFile(path); });
    co_await NextTick();  // a load takes at least one tick, even with the bytes at hand
    // The model was cached before the wait. Load() also covers a release in between, by reading
    // the file again on the spot.
    if (!parsed.valid()) co_return cache->Load(path);
    // get() rethrows a failed parse inside the coroutine, and nothing is cached then.
    co_return cache->Keep(path, parsed.get());
}

}  // namespace

// The header is three 4-byte fields: the magic, the version and the total length. They are tested
// before tinygltf runs, so a wrong or cut-off file gets a precise message.
ModelPtr ModelLoader::Parse(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "glTF", 4) != 0)
        throw ModelError(fmt::format("{}: not a binary glTF file (bad header)", name));
    uint32_t version, length;
    std::memcpy(&version, bytes.data() + 4, 4);
    std::memcpy(&length, bytes.data() + 8, 4);
    if (version != 2) throw ModelError(fmt::format("{}: binary glTF version {}, expected 2", name, version));
    // Bytes beyond the stated length are tolerated; fewer mean the file was cut off.
    if (length > bytes.size())
        throw ModelError(fmt::format("{}: header says {} bytes but the file has {} (truncated)", name, length, bytes.size()));
    tinygltf::TinyGLTF loader;
    // Must be set before loading, or tinygltf would try to decode the images itself.
    loader.SetImageLoader(&NoImages, nullptr);
    tinygltf::Model model;
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), static_cast<unsigned int>(bytes.size()), ""))
        throw ModelError(fmt::format("{}: {}", name, error.empty() ? "cannot be parsed" : error));
    // The result copies what it needs, so the tinygltf model can go when this returns.
    return Converter(model, name).Run();
}

// Relative paths are looked up under AssetsRoot(), absolute ones are used as they are. The model
// is named by the path as given, so models/hero.glb keeps that name wherever the assets lie.
ModelPtr ModelLoader::LoadFile(const std::filesystem::path& path) {
    std::filesystem::path resolved = path.is_relative() ? AssetPath(path.string()) : path;
    std::ifstream in(resolved, std::ios::binary);
    if (!in) throw ModelError(fmt::format("{}: cannot be opened (missing file?)", resolved.string()));
    // The extra parentheses keep this from being read as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes, path.string());
}

// Paths are compared as plain text, so two spellings of one file are two entries.
ModelPtr ModelCache::Load(const std::string& path) {
    if (auto it = _models.find(path); it != _models.end()) {
        // Asking for a path again cancels its pending release, so the next Sweep() leaves it
        // alone.
        if (auto released = _released.find(path); released != _released.end()) _released.erase(released);
        return it->second;
    }
    // A failed load throws before the entry is made, so a later call tries the file again.
    ModelPtr model = ModelLoader::LoadFile(path);
    _models.emplace(path, model);
    return model;
}

// Callers must use the returned model, which may not be the one they passed in.
ModelPtr ModelCache::Keep(const std::string& path, ModelPtr model) {
    // One loaded meanwhile, by Load or another Keep, stays the one every caller shares.
    if (_models.count(path)) return Load(path);
    _models.emplace(path, model);
    return model;
}

// Only marks the path: the model goes at once if nothing uses it, otherwise at a later Sweep().
// Paths that are not loaded are ignored.
void ModelCache::Release(const std::string& path) {
    if (_models.count(path)) _released.insert(path);
    Sweep();
}

void ModelCache::Sweep() {
    // The iterator advances by ++ for models still in use and by the result of erase() for the
    // rest, as an erased iterator is no longer valid.
    for (auto it = _released.begin(); it != _released.end();) {
        auto model = _models.find(*it);
        if (model != _models.end() && InUse(model->second)) {
            ++it;
            continue;
        }
        if (model != _models.end()) _models.erase(model);
        it = _released.erase(it);
    }
}

// Takes the cache's own pointer by reference; a copy would add a count and make each model look
// used. Parts are tested too, since a renderer may hold a mesh after the model itself was let go.
// Materials are left out: primitives of one model can share one, so a count above 1 proves no
// outside user.
bool ModelCache::InUse(const ModelPtr& model) {
    // The cache holds one count of the model, and the model one of each of its parts.
    if (!model) return false;
    if (model.use_count() > 1) return true;
    for (const ModelMesh& mesh : model->meshes)
        for (const ModelPrimitive& p : mesh.primitives)
            if (p.mesh.use_count() > 1) return true;
    if (model->skeleton.use_count() > 1) return true;
    for (const ClipPtr& clip : model->clips)
        if (clip.use_count() > 1) return true;
    return false;
}

// A null scheduler means the current world's. The task keeps a plain pointer to this cache, so the
// cache has to outlive it.
Future<ModelPtr> ModelCache::LoadAsync(std::string path, RoutineScheduler* scheduler) {
    RoutineScheduler& s = scheduler ? *scheduler : World::Current().Routines();
    return StartTask(s, LoadLater(this, std::move(path)));
}

}  // namespace qv
