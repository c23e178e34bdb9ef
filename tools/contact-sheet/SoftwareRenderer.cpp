/*
 * Projects a model's triangles without perspective onto a square grid kSuper times finer than the
 * picture, then shrinks the result to RGBA bytes. Positions and normals are turned into view space
 * first; the triangle loop then fills three grids sharing the index y * n + x: nearest depth,
 * colour and coverage. The outline pass reads depth and coverage, so it must wait for the last
 * triangle, and the final pass averages the outlined colours. Nothing is kept between calls.
 */
#include "tools/contact-sheet/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

namespace sheet {

namespace {

// Shading tunables, matching the game's look: the shadow tint is violet, not grey.
const glm::vec3 kShadowTint{0.56f, 0.46f, 0.78f};
const glm::vec3 kOutline{0x24 / 255.0f, 0x14 / 255.0f, 0x46 / 255.0f};
constexpr int kSuper = 2;

// Needs a != b, since it divides by b - a. Outside the range the result is held at 0 or 1.
float Smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

glm::vec3 ToSrgb(glm::vec3 c) {
    auto f = [](float v) { return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f; };
    return {f(c.x), f(c.y), f(c.z)};
}

}  // namespace

std::vector<uint8_t> Render(const SheetModel& model, const View& view, int size) {
    int n = size * kSuper;
    std::vector<float> depth(static_cast<size_t>(n) * n, 1e30f);
    std::vector<glm::vec3> color(static_cast<size_t>(n) * n, glm::vec3(0));
    std::vector<bool> covered(static_cast<size_t>(n) * n, false);

    // Camera: orbit about the centre. The view looks along -z' after rotating the model by -yaw, -pitch.
    float yaw = glm::radians(view.yaw), pitch = glm::radians(view.pitch);
    glm::mat3 ry(glm::vec3(std::cos(yaw), 0, std::sin(yaw)), glm::vec3(0, 1, 0), glm::vec3(-std::sin(yaw), 0, std::cos(yaw)));
    // A positive pitch tips the model's top towards the eye: (0, 1, 0) becomes (0, cos, sin).
    glm::mat3 rx(glm::vec3(1, 0, 0), glm::vec3(0, std::cos(pitch), std::sin(pitch)), glm::vec3(0, -std::sin(pitch), std::cos(pitch)));
    glm::mat3 rot = rx * glm::transpose(ry);
    // Fine pixels per metre: size 200 gives n = 400, and 2 metres across give 200.
    float scale = n / view.metresAcross;
    glm::vec3 light = glm::normalize(glm::vec3(0.45f, 0.8f, 0.6f));
    glm::vec3 eye(0, 0, 1);

    std::vector<glm::vec3> screen(model.vertices.size());
    std::vector<glm::vec3> normals(model.vertices.size());
    for (size_t i = 0; i < model.vertices.size(); ++i) {
        glm::vec3 p = rot * (model.vertices[i].position - view.centre);
        // Screen y grows downwards, so p.y is subtracted. The eye is on the +z side, so -p.z makes
        // the smaller depth the nearer one.
        screen[i] = glm::vec3(n * 0.5f + p.x * scale, n * 0.5f - p.y * scale, -p.z);
        normals[i] = rot * model.vertices[i].normal;
    }
    // The light turns with the model, so the same side stays lit from whatever yaw; rim and
    // highlight still depend on the view.
    glm::vec3 lightView = rot * light;
    for (size_t t = 0; t + 2 < model.indices.size(); t += 3) {
        uint32_t ia = model.indices[t], ib = model.indices[t + 1], ic = model.indices[t + 2];
        glm::vec3 a = screen[ia], b = screen[ib], c = screen[ic];
        // Twice the signed area. Triangles of zero area are dropped by the test below, which also
        // keeps the divisions by it defined.
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Counter-clockwise in the model is clockwise on a y-down screen: cull the rest.
        if (area >= 0) continue;
        int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(n - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(n - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                // Barycentric weights: inside the triangle these products are negative like the
                // area, so the quotients are positive. Without perspective they interpolate depth,
                // normal and colour linearly.
                float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                float z = w0 * a.z + w1 * b.z + w2 * c.z;
                size_t at = static_cast<size_t>(y) * n + x;
                // At equal depth the triangle drawn first stays, so a shared edge is not shaded
                // twice.
                if (z >= depth[at]) continue;
                depth[at] = z;
                covered[at] = true;
                glm::vec3 nn = glm::normalize(w0 * normals[ia] + w1 * normals[ib] + w2 * normals[ic]);
                glm::vec4 base = w0 * model.vertices[ia].color + w1 * model.vertices[ib].color + w2 * model.vertices[ic].color;
                float ndl = glm::dot(nn, lightView);
                // A narrow ramp makes the two bands: 0.05 is halfway and gives 0.5, while 0.12 and
                // above is fully lit.
                float lit = Smooth(-0.02f, 0.12f, ndl);
                glm::vec3 shade = glm::vec3(base) * glm::mix(kShadowTint, glm::vec3(1.08f), lit);
                float rim = std::pow(1 - std::max(0.0f, glm::dot(nn, eye)), 3.0f) * 0.35f;
                glm::vec3 h = glm::normalize(lightView + eye);
                float spec = Smooth(0.93f, 0.96f, glm::dot(nn, h)) * 0.55f;
                color[at] = shade + glm::vec3(rim * 0.9f, rim * 0.85f, rim) + glm::vec3(spec);
            }
    }
    // Outline: pixels whose neighbour is empty or much farther away.
    float jump = 0.08f * scale;
    std::vector<glm::vec3> lined = color;
    std::vector<bool> edge(covered.size(), false);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            size_t at = static_cast<size_t>(y) * n + x;
            if (!covered[at]) continue;
            for (int d = 0; d < 4 && !edge[at]; ++d) {
                int qx = x + (d == 0) - (d == 1), qy = y + (d == 2) - (d == 3);
                for (int k = 1; k <= 2; ++k) {
                    int sx = x + (qx - x) * k, sy = y + (qy - y) * k;
                    // Beyond the picture counts as neither empty nor far, so a model cropped by
                    // the border gets no line there.
                    if (sx < 0 || sy < 0 || sx >= n || sy >= n) continue;
                    size_t q = static_cast<size_t>(sy) * n + sx;
                    if (!covered[q] || depth[q] - depth[at] > jump) edge[at] = true;
                }
            }
            if (edge[at]) lined[at] = kOutline;
        }
    std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec3 sum(0);
            int count = 0;
            for (int sy = 0; sy < kSuper; ++sy)
                for (int sx = 0; sx < kSuper; ++sx) {
                    size_t at = static_cast<size_t>(y * kSuper + sy) * n + (x * kSuper + sx);
                    if (!covered[at]) continue;
                    // Lit colours can exceed 1 (the 1.08 factor, rim and highlight), so they are
                    // clamped before conversion, or the bytes below would overflow.
                    sum += ToSrgb(glm::clamp(lined[at], 0.0f, 1.0f));
                    ++count;
                }
            uint8_t* p = &out[(static_cast<size_t>(y) * size + x) * 4];
            if (count == 0) continue;
            glm::vec3 c = sum / float(count);
            p[0] = uint8_t(c.x * 255 + 0.5f);
            p[1] = uint8_t(c.y * 255 + 0.5f);
            p[2] = uint8_t(c.z * 255 + 0.5f);
            // The colour averages covered samples alone and alpha carries the coverage, so edges
            // do not darken: 3 of 4 samples give 191.
            p[3] = uint8_t(count * 255 / (kSuper * kSuper));
        }
    return out;
}

}  // namespace sheet
