/*
 * Sizes the mesh arrays once from the box count, then writes each box into a slot computed from
 * its grid place, so the loop order decides the random draws but not the layout. Shape comes from
 * those draws and colour from a hash of the grid indices. Bounds are computed last, from the
 * finished positions.
 */
#include "game/foundation/city/CityMeshGenerator.h"

#include <array>

namespace Game {

namespace {

// Linear colours of pastel facades; the sky's fog tints them further with distance.
constexpr std::array<qv::Vec4, 6> kFacades{{
    {0.62f, 0.58f, 0.86f, 1}, {0.80f, 0.62f, 0.84f, 1}, {0.56f, 0.72f, 0.90f, 1},
    {0.86f, 0.74f, 0.80f, 1}, {0.66f, 0.80f, 0.86f, 1}, {0.74f, 0.66f, 0.92f, 1},
}};
constexpr float kFootShade = 0.72f;  // a facade's brightness at street level, 1 at its roof
// Four walls and a roof: the city lies far below every camera, so no floor is ever seen from beneath.
constexpr uint32_t kFaces = 5;
constexpr size_t kVertices = kFaces * 4, kIndices = kFaces * 6;

qv::Vec4 FacadeOf(int i, int j) {
    // A small integer hash: neighbours rarely share a colour, and no random draw is spent.
    uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u;
    // Folds high bits into low ones before the multiplication; the later shift by 7 skips the low
    // bits, which a product mixes least. Box (0, 0) hashes to 0 and takes the first colour.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return kFacades[(h >> 7) % kFacades.size()];
}

}  // namespace

qv::MeshData CityMeshGenerator::Generate(int32_t gridSize, float spacing, const Zelmo::FloatRange& heightRange,
                                         const Zelmo::FloatRange& sizeRange, const Zelmo::FloatRange& offsetRange) {
    qv::MeshData mesh;
    mesh.name = "City";
    // A zero or negative grid gives no boxes and an empty mesh.
    const size_t boxes = gridSize > 0 ? static_cast<size_t>(gridSize) * static_cast<size_t>(gridSize) : 0;
    mesh.positions.resize(boxes * kVertices);
    mesh.normals.resize(boxes * kVertices);
    mesh.colors.resize(boxes * kVertices);
    mesh.indices.resize(boxes * kIndices);

    // Row f here must face the way of row f in corners below.
    static constexpr qv::Vec3 kNormals[kFaces] = {{-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < gridSize; ++i) {
        for (int j = 0; j < gridSize; ++j) {
            // Separate statements fix the draw order; as arguments of one call their order would
            // be unspecified.
            const float offsetX = offsetRange.GetRandomValue();
            const float offsetZ = offsetRange.GetRandomValue();
            const float height = heightRange.GetRandomValue();
            const float size = sizeRange.GetRandomValue();

            const float x = static_cast<float>(i) * spacing + offsetX, z = static_cast<float>(j) * spacing + offsetZ;
            // With i = 2, spacing 10, offset 1.5 and size 4, x is 21.5 and the walls stand at 19.5
            // and 23.5.
            const float h = size / 2, x0 = x - h, x1 = x + h, z0 = z - h, z1 = z + h, H = height;
            const qv::Vec3 corners[kFaces][4] = {
                {{x0, H, z0}, {x0, H, z1}, {x0, 0, z1}, {x0, 0, z0}},
                {{x0, H, z1}, {x1, H, z1}, {x1, 0, z1}, {x0, 0, z1}},
                {{x1, H, z0}, {x0, H, z0}, {x0, 0, z0}, {x1, 0, z0}},
                {{x1, H, z1}, {x1, H, z0}, {x1, 0, z0}, {x1, 0, z1}},
                {{x0, H, z0}, {x1, H, z0}, {x1, H, z1}, {x0, H, z1}},
            };
            // In a grid of 4, column 1 of row 2 is box 9: vertices from 180, indices from 270.
            const size_t box = static_cast<size_t>(j) * static_cast<size_t>(gridSize) + static_cast<size_t>(i);
            const uint32_t v = static_cast<uint32_t>(box * kVertices);
            const size_t t = box * kIndices;
            const qv::Vec4 facade = FacadeOf(i, j);
            for (uint32_t f = 0; f < kFaces; ++f) {
                for (uint32_t c = 0; c < 4; ++c) {
                    const size_t at = v + 4 * f + c;
                    mesh.positions[at] = corners[f][c];
                    mesh.normals[at] = kNormals[f];
                    // Shade is set per corner, so walls blend from foot to roof.
                    const float shade = corners[f][c].y > 0 ? 1.0f : kFootShade;
                    mesh.colors[at] = {facade.r * shade, facade.g * shade, facade.b * shade, 1};
                }
                const uint32_t q = v + 4 * f;
                // Both triangles share the diagonal from corner 1 to corner 3; reversing either
                // order would turn it to face inwards.
                const uint32_t triangles[6] = {q + 3, q + 1, q, q + 3, q + 2, q + 1};
                for (size_t k = 0; k < 6; ++k) mesh.indices[t + 6 * f + k] = triangles[k];
            }
        }
    }
    mesh.ComputeBounds();
    return mesh;
}

}  // namespace Game
