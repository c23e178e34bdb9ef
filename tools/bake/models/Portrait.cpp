#include "tools/bake/models/Portrait.h"

#include "tools/bake/Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake::models {

namespace {

// Seen from the front and a little to the right and above, as the game's list cameras show a model.
constexpr float kYawDegrees = 28.0f;
constexpr float kPitchDegrees = 12.0f;
// Drawn this many times larger, then averaged down: smooth edges without a multisampled target.
constexpr int kSupersample = 3;
// Outline width, of the picture's side; the interface kit's outlines are about this thick.
constexpr float kOutline = 0.014f;
// Share of the side left empty around the model, so the outline never touches the border.
constexpr float kMargin = 0.06f;
constexpr glm::vec3 kOutlineColor{0x24 / 255.0f, 0x14 / 255.0f, 0x46 / 255.0f};  // sRGB

// The game's light, in the view's axes (x right, y up, z towards the viewer): from the upper left front.
const glm::vec3 kToLight = glm::normalize(glm::vec3(-0.45f, 0.75f, 0.55f));
constexpr glm::vec3 kLightColor{1.08f, 1.02f, 0.95f};
constexpr glm::vec3 kShadowColor{0.55f, 0.5f, 0.75f};
constexpr glm::vec3 kRimColor{0.85f, 0.9f, 1.0f};

float Smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float ToSrgb(float linear) {
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

bool Shown(const BakedMesh& mesh, const std::string& hair) {
    return mesh.name.rfind("Hair_", 0) != 0 || mesh.name == hair;
}

}  // namespace

bool HasPortrait(const ModelRecipe& recipe) {
    // Badges are props the interface also shows as pictures (the badges popup's grid).
    for (const char* kind : {"creatures/", "characters/", "hats/", "props/Badge"})
        if (recipe.name.rfind(kind, 0) == 0) return true;
    return false;
}

qv::Image RenderPortrait(const BakedModel& model, int size) {
    const std::string file = model.recipe ? model.recipe->file : std::string("model");
    if (size < 16 || size > 2048) throw BakeError(fmt::format("{}: portrait size {} is outside 16 to 2048", file, size));
    std::string hair;
    for (auto& m : model.meshes)
        if (m.name.rfind("Hair_", 0) == 0 && !m.indices.empty() && (hair.empty() || m.name == "Hair_Full")) hair = m.name;

    const float yaw = glm::radians(kYawDegrees), pitch = glm::radians(kPitchDegrees);
    auto toView = [&](glm::vec3 p) {
        // Turn the model's front towards the right, then look down on it a little.
        glm::vec3 q(p.x * std::cos(yaw) + p.z * std::sin(yaw), p.y, -p.x * std::sin(yaw) + p.z * std::cos(yaw));
        return glm::vec3(q.x, q.y * std::cos(pitch) - q.z * std::sin(pitch), q.z * std::cos(pitch) + q.y * std::sin(pitch));
    };

    glm::vec2 lo(1e9f), hi(-1e9f);
    size_t triangles = 0;
    for (auto& m : model.meshes) {
        if (!Shown(m, hair)) continue;
        triangles += m.TriangleCount();
        for (auto& p : m.positions) {
            glm::vec3 v = toView(p);
            lo = glm::min(lo, glm::vec2(v)), hi = glm::max(hi, glm::vec2(v));
        }
    }
    if (triangles == 0) throw BakeError(fmt::format("{}: the portrait has no triangles to draw", file));

    const int big = size * kSupersample;
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    const float scale = big * (1 - 2 * kMargin - 2 * kOutline) / extent;
    const glm::vec2 centre = (lo + hi) * 0.5f;
    auto toPixel = [&](glm::vec3 v) {
        return glm::vec3((v.x - centre.x) * scale + big * 0.5f, (centre.y - v.y) * scale + big * 0.5f, v.z);
    };

    std::vector<float> depth(static_cast<size_t>(big) * big, -1e9f);
    std::vector<glm::vec3> color(static_cast<size_t>(big) * big, glm::vec3(0));
    for (auto& m : model.meshes) {
        if (!Shown(m, hair)) continue;
        std::vector<glm::vec3> pixel(m.positions.size()), normal(m.normals.size());
        for (size_t i = 0; i < m.positions.size(); ++i) pixel[i] = toPixel(toView(m.positions[i]));
        for (size_t i = 0; i < m.normals.size(); ++i) normal[i] = toView(m.normals[i]);
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            uint32_t ia = m.indices[t], ib = m.indices[t + 1], ic = m.indices[t + 2];
            glm::vec3 a = pixel[ia], b = pixel[ib], c = pixel[ic];
            float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::abs(area) < 1e-8f) continue;
            int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            int x1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            int y1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    float px = x + 0.5f, py = y + 0.5f;
                    float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                    float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                    float wc = 1 - wa - wb;
                    if (wa < 0 || wb < 0 || wc < 0) continue;
                    float z = wa * a.z + wb * b.z + wc * c.z;
                    size_t at = static_cast<size_t>(y) * big + x;
                    if (z <= depth[at]) continue;
                    depth[at] = z;
                    glm::vec3 n = glm::normalize(wa * normal[ia] + wb * normal[ib] + wc * normal[ic]);
                    // Closed meshes show their outside; a face seen from behind is lit as its front would be.
                    if (n.z < 0 && std::abs(n.z) > 0.5f) n = -n;
                    glm::vec3 base = glm::vec3(wa * m.colors[ia] + wb * m.colors[ib] + wc * m.colors[ic]);
                    float lit = Smoothstep(0.47f, 0.53f, glm::dot(n, kToLight) * 0.5f + 0.5f);
                    glm::vec3 shade = base * (glm::mix(kShadowColor, kLightColor, lit) + glm::vec3(0.06f));
                    glm::vec3 h = glm::normalize(kToLight + glm::vec3(0, 0, 1));
                    float spec = Smoothstep(0.5f, 0.62f, std::pow(std::max(glm::dot(n, h), 0.0f), 48.0f)) * 0.45f * lit;
                    shade += kLightColor * spec * 0.8f;
                    float rim = Smoothstep(0.6f, 0.95f, 1 - std::max(n.z, 0.0f)) * Smoothstep(-0.2f, 0.6f, n.y) * 0.35f;
                    color[at] = glm::mix(shade, kRimColor, rim);
                }
        }
    }

    // The outline: every pixel within its width of the model, and not on it, is dark violet. Distances by
    // a two-pass chamfer (3 a step across, 4 diagonally), which is round enough for a pen.
    const int reach = std::max(1, static_cast<int>(std::lround(kOutline * big)));
    std::vector<uint8_t> covered(depth.size());
    std::vector<int> distance(depth.size());
    for (size_t i = 0; i < depth.size(); ++i) {
        covered[i] = depth[i] > -1e8f;
        distance[i] = covered[i] ? 0 : 1 << 20;
    }
    auto relax = [&](int x, int y, int dx, int dy, int cost) {
        int xx = x + dx, yy = y + dy;
        if (xx < 0 || xx >= big || yy < 0 || yy >= big) return;
        int& d = distance[static_cast<size_t>(y) * big + x];
        d = std::min(d, distance[static_cast<size_t>(yy) * big + xx] + cost);
    };
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x) relax(x, y, -1, 0, 3), relax(x, y, 0, -1, 3), relax(x, y, -1, -1, 4), relax(x, y, 1, -1, 4);
    for (int y = big - 1; y >= 0; --y)
        for (int x = big - 1; x >= 0; --x) relax(x, y, 1, 0, 3), relax(x, y, 0, 1, 3), relax(x, y, 1, 1, 4), relax(x, y, -1, 1, 4);
    std::vector<uint8_t> outlined(depth.size());
    for (size_t i = 0; i < depth.size(); ++i) outlined[i] = !covered[i] && distance[i] <= reach * 3;

    qv::Image out(size, size, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec3 sum(0);
            float alpha = 0;
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx) {
                    size_t at = static_cast<size_t>(y * kSupersample + sy) * big + (x * kSupersample + sx);
                    if (covered[at]) {
                        sum += glm::vec3(ToSrgb(color[at].r), ToSrgb(color[at].g), ToSrgb(color[at].b));
                        alpha += 1;
                    } else if (outlined[at]) {
                        sum += kOutlineColor;
                        alpha += 1;
                    }
                }
            if (alpha == 0) continue;
            uint8_t* p = out.PixelAt(x, y);
            glm::vec3 c = sum / alpha;
            p[0] = static_cast<uint8_t>(std::lround(c.r * 255));
            p[1] = static_cast<uint8_t>(std::lround(c.g * 255));
            p[2] = static_cast<uint8_t>(std::lround(c.b * 255));
            p[3] = static_cast<uint8_t>(std::lround(alpha / (kSupersample * kSupersample) * 255));
        }
    return out;
}

}  // namespace bake::models
