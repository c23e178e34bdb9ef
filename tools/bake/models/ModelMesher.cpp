#include "tools/bake/models/ModelMesher.h"

#include "tools/bake/Baker.h"
#include "tools/bake/models/SurfaceNets.h"

#include <fmt/format.h>
#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace bake::models {

namespace {

// Grid cells across the model's largest extent. Finer costs time as the cube; coarser loses small ears.
constexpr float kCellsAcross = 96.0f;
// Relative error at which a group's need for triangles is measured: finer than any simplification the
// budget allows, so that the shares follow the detail of each group.
constexpr float kNeedError = 0.002f;
// Occlusion: darkest a vertex gets (0 black, 1 none); below 0.4 creases look dirty on vinyl.
constexpr float kOcclusionFloor = 0.5f;

float SmoothMin(float a, float b, float k) {
    if (k <= 0) return std::min(a, b);
    float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

/// A group with a bounding sphere a shape, so that shapes too far to change the result are skipped.
struct GroupField {
    const Group* group;
    std::vector<glm::vec4> spheres;  // centre, radius

    explicit GroupField(const Group& g) : group(&g) {
        for (auto& s : g.shapes) {
            glm::vec3 a, b;
            s.Bounds(a, b);
            spheres.push_back(glm::vec4((a + b) * 0.5f, glm::length(b - a) * 0.5f));
        }
    }

    float operator()(glm::vec3 p) const {
        const Group& g = *group;
        float d = 1e9f;
        // A shape at least `blend` farther than the union so far leaves the smooth union unchanged.
        for (size_t i = 0; i < g.shapes.size(); ++i) {
            if (g.shapes[i].cut) continue;
            float bound = glm::distance(p, glm::vec3(spheres[i])) - spheres[i].w;
            if (bound >= d + g.blend) continue;
            d = SmoothMin(d, g.shapes[i].Distance(p), g.blend);
        }
        for (size_t i = 0; i < g.shapes.size(); ++i) {
            if (!g.shapes[i].cut) continue;
            float bound = glm::distance(p, glm::vec3(spheres[i])) - spheres[i].w;
            if (bound >= -d + g.blend) continue;
            d = -SmoothMin(-d, g.shapes[i].Distance(p), g.blend * 0.5f);
        }
        for (auto& plane : g.planes) d = std::max(d, glm::dot(glm::vec3(plane), p) - plane.w);
        return d;
    }
};

struct Sphere {
    std::vector<glm::vec3> points;
    std::vector<uint32_t> indices;
};

/// A unit icosphere, subdivided `level` times (20 x 4^level triangles), counter-clockwise outside.
Sphere Icosphere(int level) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    Sphere s;
    s.points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : s.points) p = glm::normalize(p);
    s.indices = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4, 11, 10, 2, 10, 7, 6, 7, 1, 8,
                 3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8, 3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    for (int l = 0; l < level; ++l) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mid;
        auto middle = [&](uint32_t a, uint32_t b) {
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            uint32_t i = static_cast<uint32_t>(s.points.size());
            s.points.push_back(glm::normalize(s.points[a] + s.points[b]));
            mid[key] = i;
            return i;
        };
        std::vector<uint32_t> next;
        for (size_t i = 0; i < s.indices.size(); i += 3) {
            uint32_t a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        s.indices = std::move(next);
    }
    return s;
}

BakedMesh& MeshNamed(std::vector<BakedMesh>& meshes, const std::string& name) {
    for (auto& m : meshes)
        if (m.name == name) return m;
    meshes.push_back(BakedMesh{name, {}, {}, {}, {}, {}, {}});
    return meshes.back();
}

/// Appends an ellipsoid made from a unit sphere: centre, axes (each scaled), colour, one bone.
void AddEllipsoid(BakedMesh& mesh, const Sphere& unit, glm::vec3 centre, glm::mat3 axes, glm::vec3 color, uint16_t bone,
                  bool skinned) {
    uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(axes));
    for (auto& p : unit.points) {
        mesh.positions.push_back(centre + axes * p);
        mesh.normals.push_back(glm::normalize(normalMatrix * p));
        mesh.colors.push_back(glm::vec4(color, 1));
        if (skinned) {
            mesh.joints.push_back({bone, 0, 0, 0});
            mesh.weights.push_back({1, 0, 0, 0});
        }
    }
    for (auto i : unit.indices) mesh.indices.push_back(base + i);
}

glm::mat3 FrameFor(glm::vec3 look) {
    glm::vec3 up = std::fabs(look.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::vec3 side = glm::normalize(glm::cross(up, look));
    glm::vec3 realUp = glm::cross(look, side);
    return glm::mat3(side, realUp, look);
}

}  // namespace

size_t BakedModel::DrawnTriangles() const {
    size_t body = 0, other = 0;
    // A model with no skeleton is a prop: every node of it (blade, lid, frame) shows at once.
    if (recipe && recipe->bones.empty()) {
        for (auto& m : meshes) body += m.TriangleCount();
        return body;
    }
    for (auto& m : meshes) {
        if (m.name == "Body") body += m.TriangleCount();
        else other = std::max(other, m.TriangleCount());
    }
    return body + other;
}

BakedModel MeshModel(const ModelRecipe& recipe) {
    BakedModel model;
    model.recipe = &recipe;
    bool skinned = !recipe.bones.empty();

    glm::vec3 lo(1e9f), hi(-1e9f);
    std::vector<std::pair<glm::vec3, glm::vec3>> groupBounds;
    for (auto& g : recipe.groups) {
        glm::vec3 glo(1e9f), ghi(-1e9f);
        for (auto& s : g.shapes) {
            if (s.cut) continue;
            glm::vec3 a, b;
            s.Bounds(a, b);
            glo = glm::min(glo, a);
            ghi = glm::max(ghi, b);
        }
        groupBounds.emplace_back(glo, ghi);
        lo = glm::min(lo, glo);
        hi = glm::max(hi, ghi);
    }
    float extent = std::max(hi.x - lo.x, std::max(hi.y - lo.y, hi.z - lo.z));
    float cell = extent / kCellsAcross;

    // Eyes cost a fixed number of triangles; the groups share the rest of the budget.
    static const Sphere white = Icosphere(2), iris = Icosphere(1), glint = Icosphere(0);
    size_t eyeTriangles = recipe.eyes.size() * (white.indices.size() + iris.indices.size() + glint.indices.size()) / 3;
    if (eyeTriangles * 2 > static_cast<size_t>(recipe.triangleBudget))
        throw BakeError(fmt::format("{}: eyes: {} eyes take {} of the {} triangles; keep them under half", recipe.file,
                                    recipe.eyes.size(), eyeTriangles, recipe.triangleBudget));

    std::vector<RawMesh> raw(recipe.groups.size());
    std::vector<Field> fields;
    for (size_t i = 0; i < recipe.groups.size(); ++i) {
        const Group* g = &recipe.groups[i];
        fields.push_back(GroupField(*g));
        float margin = g->blend + cell * 2;
        raw[i] = SurfaceNets(fields[i], groupBounds[i].first - glm::vec3(margin), groupBounds[i].second + glm::vec3(margin), cell);
        if (raw[i].indices.empty())
            throw BakeError(fmt::format("{}: group '{}': its shapes leave no surface (all cut away or flattened)",
                                        recipe.file, g->name));
    }
    // Share by size; groups of other nodes (hair styles, shown one at a time) share one node's worth.
    std::map<std::string, int> groupsPerNode;
    for (auto& g : recipe.groups) ++groupsPerNode[g.mesh];
    int otherNodes = 0;
    for (auto& [name, count] : groupsPerNode) otherNodes += name != "Body";
    std::vector<double> weight(recipe.groups.size());
    double total = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        // By need, not by size: how many triangles the group keeps at a fine error. A flat floor or a smooth
        // belly needs few; a ring, a horn or a frill many, and shared by size alone they lose their shape.
        std::vector<uint32_t> scratch(raw[i].indices.size());
        size_t needed = meshopt_simplify(scratch.data(), raw[i].indices.data(), raw[i].indices.size(), &raw[i].positions[0].x,
                                         raw[i].positions.size(), sizeof(glm::vec3), 0, kNeedError, 0, nullptr);
        weight[i] = double(std::max<size_t>(needed / 3, 1)) / (recipe.groups[i].mesh == "Body" ? 1.0 : std::max(1, otherNodes));
        total += weight[i];
    }
    double available = double(recipe.triangleBudget - eyeTriangles) * 0.97;

    // Eyes shade what lies around them, and are shaded by the lids and brows they sit under.
    auto modelField = [&](glm::vec3 p) {
        float d = 1e9f;
        for (auto& f : fields) d = std::min(d, f(p));
        for (auto& e : recipe.eyes) d = std::min(d, glm::distance(p, e.at) - e.radius);
        return d;
    };
    auto occlusionAt = [&](glm::vec3 p, glm::vec3 n) {
        // How much nearer other surfaces are than open space would be.
        float occlusion = 0, weightSum = 0;
        for (int k = 1; k <= 5; ++k) {
            float h = extent * 0.025f * k;
            float w = 1.0f / k;
            occlusion += w * std::clamp((h - modelField(p + n * h)) / h, 0.0f, 1.0f);
            weightSum += w;
        }
        float ao = 1.0f - occlusion / weightSum;
        return kOcclusionFloor + (1 - kOcclusionFloor) * std::clamp(ao * 1.15f, 0.0f, 1.0f);
    };

    for (size_t gi = 0; gi < recipe.groups.size(); ++gi) {
        const Group& g = recipe.groups[gi];
        RawMesh& m = raw[gi];
        size_t target = std::max<size_t>(24, static_cast<size_t>(available * weight[gi] / total)) * 3;
        if (g.budget > 0) target = std::min(target, static_cast<size_t>(g.budget) * 3);
        std::vector<uint32_t> simplified(m.indices.size());
        size_t count = m.indices.size();
        if (count > target) {
            // The smallest error that reaches the budget: a loose bound everywhere would nibble thin rims
            // (wings, fins) long before the budget needs it.
            for (float error : {0.004f, 0.01f, 0.02f, 0.05f}) {
                count = meshopt_simplify(simplified.data(), m.indices.data(), m.indices.size(), &m.positions[0].x,
                                         m.positions.size(), sizeof(glm::vec3), target, error, 0, nullptr);
                if (count <= target) break;
            }
            if (count > target)
                count = meshopt_simplifySloppy(simplified.data(), m.indices.data(), m.indices.size(), &m.positions[0].x,
                                               m.positions.size(), sizeof(glm::vec3), target, 1.0f, nullptr);
            simplified.resize(count);
        } else {
            simplified = m.indices;
        }
        std::vector<unsigned> remap(m.positions.size());
        size_t unique = meshopt_optimizeVertexFetchRemap(remap.data(), simplified.data(), simplified.size(), m.positions.size());
        std::vector<glm::vec3> positions(unique);
        meshopt_remapVertexBuffer(positions.data(), m.positions.data(), m.positions.size(), sizeof(glm::vec3), remap.data());
        meshopt_remapIndexBuffer(simplified.data(), simplified.data(), simplified.size(), remap.data());

        BakedMesh& out = MeshNamed(model.meshes, g.mesh);
        uint32_t base = static_cast<uint32_t>(out.positions.size());
        float ylo = 1e9f, yhi = -1e9f;
        for (auto& p : positions) ylo = std::min(ylo, p.y), yhi = std::max(yhi, p.y);
        float sigma = std::max(g.blend * 0.6f, cell * 1.5f);
        for (auto& p : positions) {
            glm::vec3 n = FieldNormal(fields[gi], p, cell * 0.5f);
            float ao = occlusionAt(p, n);
            float t = yhi > ylo ? (p.y - ylo) / (yhi - ylo) : 1.0f;
            glm::vec3 color = glm::mix(g.colorBottom, g.colorTop, t) * ao;
            out.positions.push_back(p);
            out.normals.push_back(n);
            out.colors.push_back(glm::vec4(color, 1));
            if (skinned) {
                // Each shape pulls its bone: fully inside or on it, fading over the blend width beyond.
                std::map<int, float> bones;
                for (auto& s : g.shapes) {
                    if (s.cut) continue;
                    float w = std::exp(-std::max(s.Distance(p), 0.0f) / sigma);
                    bones[recipe.FindBone(s.bone)] += w;
                }
                std::vector<std::pair<float, int>> sorted;
                for (auto& [b, w] : bones) sorted.emplace_back(-w, b);
                std::stable_sort(sorted.begin(), sorted.end());
                std::array<uint16_t, 4> j{0, 0, 0, 0};
                glm::vec4 wv(0);
                float sum = 0;
                for (size_t k = 0; k < std::min<size_t>(4, sorted.size()); ++k) sum += -sorted[k].first;
                for (size_t k = 0; k < std::min<size_t>(4, sorted.size()); ++k) {
                    float w = -sorted[k].first / sum;
                    if (w < 0.01f) break;
                    j[k] = static_cast<uint16_t>(sorted[k].second);
                    wv[k] = w;
                }
                wv /= (wv.x + wv.y + wv.z + wv.w);
                out.joints.push_back(j);
                out.weights.push_back(wv);
            }
        }
        for (auto i : simplified) out.indices.push_back(base + i);
    }

    for (auto& e : recipe.eyes) {
        BakedMesh& out = MeshNamed(model.meshes, e.mesh);
        uint16_t bone = skinned ? static_cast<uint16_t>(recipe.FindBone(e.bone)) : 0;
        glm::mat3 frame = FrameFor(e.look);
        float r = e.radius;
        size_t first = out.positions.size();
        AddEllipsoid(out, white, e.at, frame * r, glm::vec3(0.92f, 0.92f, 0.95f), bone, skinned);
        // A flattened iris proud of the white, and a glint up and to the side, as on a painted toy.
        glm::mat3 irisAxes(frame[0] * r * 0.62f, frame[1] * r * 0.66f, frame[2] * r * 0.32f);
        AddEllipsoid(out, iris, e.at + e.look * (r * 0.78f), irisAxes, e.iris, bone, skinned);
        // The white and iris darken where a lid or brow covers them; the glint stays a highlight.
        for (size_t v = first; v < out.positions.size(); ++v) {
            float ao = occlusionAt(out.positions[v], out.normals[v]);
            out.colors[v] = glm::vec4(glm::vec3(out.colors[v]) * ao, 1);
        }
        glm::vec3 glintDir = glm::normalize(e.look * 0.9f + frame[1] * 0.38f + frame[0] * 0.22f);
        AddEllipsoid(out, glint, e.at + glintDir * (r * 1.07f), glm::mat3(r * 0.2f), glm::vec3(1), bone, skinned);
    }
    if (model.DrawnTriangles() > static_cast<size_t>(recipe.triangleBudget))
        throw BakeError(fmt::format("{}: {} triangles exceed the budget of {}", recipe.file, model.DrawnTriangles(),
                                    recipe.triangleBudget));
    return model;
}

}  // namespace bake::models
