/*
 * Turns a distance field into triangles in three passes over one grid: sample the field, place a
 * vertex in each cell whose corners differ in sign, then join the four cells around each
 * sign-changing edge with a quad. The last pass looks up vertex numbers the second one stored, so
 * all vertices must exist before the first quad. Values below zero count as inside, zero as
 * outside. The surface needs room inside the bounds, because a crossing edge that lies in an outer
 * face of the grid gets no quad and leaves a hole.
 */
#include "tools/bake/models/SurfaceNets.h"

#include <algorithm>
#include <cmath>

namespace bake::models {

// Costs six field calls. The differences are not divided by 2h, since normalising drops the scale
// anyway.
glm::vec3 FieldNormal(const Field& field, glm::vec3 p, float h) {
    glm::vec3 g(field(p + glm::vec3(h, 0, 0)) - field(p - glm::vec3(h, 0, 0)),
                field(p + glm::vec3(0, h, 0)) - field(p - glm::vec3(0, h, 0)),
                field(p + glm::vec3(0, 0, h)) - field(p - glm::vec3(0, 0, h)));
    float len = glm::length(g);
    // Opposite samples cancel at points of symmetry, such as a sphere's centre, where dividing
    // would give NaN.
    return len > 1e-12f ? g / len : glm::vec3(0, 1, 0);
}

RawMesh SurfaceNets(const Field& field, glm::vec3 lo, glm::vec3 hi, float cell) {
    // Counts points, not cells: a side of 1.0 with cells of 0.25 has 5 points and 4 cells. The
    // minimum of 2 leaves at least one cell on a flat axis.
    glm::ivec3 n = glm::max(glm::ivec3(glm::ceil((hi - lo) / cell)) + 1, glm::ivec3(2));
    auto index = [&](int x, int y, int z) { return (static_cast<size_t>(z) * n.y + y) * n.x + x; };
    // Coarse to fine: a block whose centre lies far from the surface cannot hold any of it, so its points
    // take the centre's value (only their sign matters). The margin allows for fields that are only
    // bounds of the true distance (ellipsoids, smooth unions).
    constexpr int kBlock = 4;
    // 0.87 is about half the square root of 3, so the first three factors give the distance from a
    // block's centre to its corner, about 3.5 cells; the margin raises it to about 5.6.
    const float far = kBlock * cell * 0.87f * 1.6f;
    std::vector<float> values(static_cast<size_t>(n.x) * n.y * n.z);
    std::vector<uint8_t> exact(values.size(), 0);
    for (int bz = 0; bz < n.z; bz += kBlock)
        for (int by = 0; by < n.y; by += kBlock)
            for (int bx = 0; bx < n.x; bx += kBlock) {
                float d = field(lo + (glm::vec3(bx, by, bz) + kBlock * 0.5f) * cell);
                bool near = std::fabs(d) <= far;
                // The upper limits are inclusive, so neighbouring blocks share a layer of points:
                // x = 4 belongs to the blocks at 0 and at 4.
                for (int z = bz; z <= std::min(bz + kBlock, n.z - 1); ++z)
                    for (int y = by; y <= std::min(by + kBlock, n.y - 1); ++y)
                        for (int x = bx; x <= std::min(bx + kBlock, n.x - 1); ++x) {
                            size_t i = index(x, y, z);
                            // The flag makes the visiting order irrelevant: an exact sample
                            // replaces a far block's estimate, is never overwritten by one, and is
                            // computed once.
                            if (near && !exact[i]) {
                                values[i] = field(lo + glm::vec3(x, y, z) * cell);
                                exact[i] = 1;
                            } else if (!exact[i]) {
                                values[i] = d;
                            }
                        }
            }

    RawMesh mesh;
    // Cells are indexed by their lowest corner; one vertex for each cell the surface passes through.
    std::vector<int32_t> cellVertex(values.size(), -1);
    static const int corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    static const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (int z = 0; z + 1 < n.z; ++z)
        for (int y = 0; y + 1 < n.y; ++y)
            for (int x = 0; x + 1 < n.x; ++x) {
                float v[8];
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    v[c] = values[index(x + corners[c][0], y + corners[c][1], z + corners[c][2])];
                    inside += v[c] < 0;
                }
                // Corners all on one side mean no crossing, which also guarantees that count is
                // above zero below.
                if (inside == 0 || inside == 8) continue;
                glm::vec3 sum(0);
                int count = 0;
                for (auto& e : edges) {
                    float a = v[e[0]], b = v[e[1]];
                    if ((a < 0) == (b < 0)) continue;
                    // The signs differ here, so a - b cannot be zero and t stays within 0 to 1: a
                    // = -1 and b = 3 give 0.25, a quarter of the way from a to b.
                    float t = a / (a - b);
                    glm::vec3 pa(corners[e[0]][0], corners[e[0]][1], corners[e[0]][2]);
                    glm::vec3 pb(corners[e[1]][0], corners[e[1]][1], corners[e[1]][2]);
                    sum += glm::mix(pa, pb, t);
                    ++count;
                }
                glm::vec3 p = lo + (glm::vec3(x, y, z) + sum / float(count)) * cell;
                // Two Newton steps onto the surface, kept inside the cell's neighbourhood.
                glm::vec3 start = p;
                // Each step moves along the unit gradient by the field's value, which lands on the
                // surface where the field is a true distance and only nearer to it where it is a
                // bound.
                for (int step = 0; step < 2; ++step) {
                    float d = field(p);
                    glm::vec3 g = FieldNormal(field, p, cell * 0.25f);
                    p -= g * d;
                }
                // Near creases or where the gradient misleads, the steps can run off; the averaged
                // crossing is then the better vertex.
                if (glm::length(p - start) > cell) p = start;
                // The number is taken before the push, so it is the index the new vertex is about
                // to get.
                cellVertex[index(x, y, z)] = static_cast<int32_t>(mesh.positions.size());
                mesh.positions.push_back(p);
            }

    auto quad = [&](int32_t a, int32_t b, int32_t c, int32_t d, glm::vec3 outward) {
        // A cell beyond the grid has no vertex, so the whole quad is dropped.
        if (a < 0 || b < 0 || c < 0 || d < 0) return;
        glm::vec3 pa = mesh.positions[a], pb = mesh.positions[b], pc = mesh.positions[c], pd = mesh.positions[d];
        // The corners arrive in order around the edge; swapping b and d reverses the direction
        // while a and c stay opposite each other, as the split below requires.
        if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0) std::swap(b, d), std::swap(pb, pd);
        // Split along the shorter diagonal: fewer slivers.
        if (glm::distance(pa, pc) <= glm::distance(pb, pd)) {
            mesh.indices.insert(mesh.indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c), uint32_t(a), uint32_t(c), uint32_t(d)});
        } else {
            mesh.indices.insert(mesh.indices.end(), {uint32_t(a), uint32_t(b), uint32_t(d), uint32_t(b), uint32_t(c), uint32_t(d)});
        }
    };
    // The last point on an axis starts no cell, hence the x + 1 test and its like.
    auto cellAt = [&](int x, int y, int z) -> int32_t {
        if (x < 0 || y < 0 || z < 0 || x + 1 >= n.x || y + 1 >= n.y || z + 1 >= n.z) return -1;
        return cellVertex[index(x, y, z)];
    };
    // Runs over points rather than cells. Each edge is handled once, from its lower end.
    for (int z = 0; z < n.z; ++z)
        for (int y = 0; y < n.y; ++y)
            for (int x = 0; x < n.x; ++x) {
                float v0 = values[index(x, y, z)];
                // The outward normal points from the inside end of the edge to the outside end.
                if (x + 1 < n.x) {
                    float v1 = values[index(x + 1, y, z)];
                    // All four cells around a crossing edge contain both of its ends, so each one
                    // inside the grid was given a vertex.
                    if ((v0 < 0) != (v1 < 0))
                        quad(cellAt(x, y - 1, z - 1), cellAt(x, y, z - 1), cellAt(x, y, z), cellAt(x, y - 1, z),
                             glm::vec3(v0 < 0 ? 1 : -1, 0, 0));
                }
                if (y + 1 < n.y) {
                    float v1 = values[index(x, y + 1, z)];
                    if ((v0 < 0) != (v1 < 0))
                        quad(cellAt(x - 1, y, z - 1), cellAt(x, y, z - 1), cellAt(x, y, z), cellAt(x - 1, y, z),
                             glm::vec3(0, v0 < 0 ? 1 : -1, 0));
                }
                if (z + 1 < n.z) {
                    float v1 = values[index(x, y, z + 1)];
                    if ((v0 < 0) != (v1 < 0))
                        quad(cellAt(x - 1, y - 1, z), cellAt(x, y - 1, z), cellAt(x, y, z), cellAt(x - 1, y, z),
                             glm::vec3(0, 0, v0 < 0 ? 1 : -1));
                }
            }
    return mesh;
}

}  // namespace bake::models
