#include "engine/render/Renderer.h"
#include "engine/render/RenderQuality.h"

#include <atomic>

#include "engine/animation/SkinPose.h"
#include "engine/assets/ImageLoader.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/Environment.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderShaders.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sun.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr int kFramesKept = 3;  // GPU copies outlive their last use by this many pictures
// Meshes asked to go up ahead of their first picture go up at about this many triangles a picture: about half
// a millisecond of a software rasteriser's time.
constexpr int64_t kAheadTrianglesPerPicture = 6000;
// GPU copies of meshes and images still alive but not drawn for kFramesKept pictures are kept up to these sizes,
// so that what comes back soon (a pooled monster, a popup reopened) is not uploaded again. Larger budgets let
// a long session grow by what each level meets; smaller ones upload more often when levels share models. The
// interface's sprites, uploaded up front so that no popup waits for its images, take about 6 MiB: the images'
// budget leaves them be. Twice these sizes kept nearly twice the images over thirty levels, 6 to 9 MiB more
// resident on a software rasteriser, and drew no faster.
constexpr size_t kIdleMeshBytes = size_t(2) << 20;
constexpr size_t kIdleTextureBytes = size_t(8) << 20;
// Instances one draw can address: 96 x 160 bytes fits the 16 KiB uniform block every ES 3.0 driver offers,
// and is a whole number of 256-byte steps, so consecutive chunks stay aligned for binding.
constexpr int kInstancesPerDraw = 96;
constexpr int kDrawsPerFlush = 48;  // on a software rasteriser; see CountDraw
// Level of detail: a dense mesh gets coarser copies (see DetailLevels), each knowing how far its surface may
// stray from the full mesh's. An item draws the coarsest copy whose error covers at most kLodPixels on screen.
// At 2 the gloss on the creatures' rounded parts visibly changes shape; at 1 the picture is the full meshes'
// within the edge pass's noise, at about half their triangles where the squad stands in an arena.
constexpr float kLodPixels = 1.0f;
// The outline shows only where its hull reaches past the silhouette, a line under 2 pixels wide: a hull that
// strays by up to this much thins or thickens it by a fraction of a pixel along the way. The outline pass drew
// as many triangles as the surfaces of the squad close up; at this error it draws about half of them.
constexpr float kOutlineLodPixels = 2.0f;
// Shadow texels a caster's copy may stray by: each shadow is filtered over 3 x 3 texels and soft.
constexpr float kShadowLodTexels = 2.0f;
// Screens whose longer side is at most this show reference-scale images at half size or less.
constexpr int kHalfScreenLongSide = 1008;
// The conversion buffer keeps at most this many bytes between uploads; a larger one is freed after its upload.
constexpr size_t kStagingKeptBytes = size_t(256) << 10;
// Behind interface backdrops that hide at least this much of it (a popup's dimmer lets 28% through), a world
// seen from where it was last drawn keeps that picture: what moves in it behind the dimmer is hard to see, and
// drawing it is most of a picture's cost on a software rasteriser.
constexpr float kKeptWorldCover = 0.7f;

std::string MeshSource(const char* body, bool skinned) {
    return fmt::format("#version 300 es\n#define INSTANCES_PER_DRAW {}\n{}", kInstancesPerDraw,
                       skinned ? "#define SKINNED 1\n" : "") +
           shaders::kMeshCommon + body;
}
std::string PlainSource(const char* body) { return std::string("#version 300 es\n") + body; }
std::string FragmentSource(const char* body, const char* defines = "") {
    return fmt::format("#version 300 es\n#define INSTANCES_PER_DRAW {}\n{}", kInstancesPerDraw, defines) + body;
}

// The lit surfaces' shader comes in variants that leave out what a group does not use: a software rasteriser
// runs every branch of a shader for every pixel, so a test that skips work on a GPU saves nothing there.
constexpr int kLitTextured = 1;  // the material has a texture
constexpr int kLitEffects = 2;   // some instance is tinted, flashed, greyed, filled or faded
constexpr int kLitShadowed = 4;  // shadows are drawn and some instance receives them
constexpr int kLitVariants = 8;

/// The variants every level draws besides the plain ones, skinned or not: textured props, the squad in the
/// sun's shadows, and, from a battle's first hit, flashed bodies.
constexpr std::pair<bool, int> kLevelLitVariants[] = {
    {false, kLitTextured}, {true, kLitShadowed}, {false, kLitEffects | kLitShadowed}, {true, kLitEffects | kLitShadowed}};

std::string LitDefines(int variant) {
    std::string defines;
    if (variant & kLitTextured) defines += "#define TEXTURED 1\n";
    if (variant & kLitEffects) defines += "#define EFFECTS 1\n";
    if (variant & kLitShadowed) defines += "#define SHADOWED 1\n";
    return defines;
}

// --- GPU copies of meshes and images ---

struct GpuVertex {
    float position[3];
    float normal[3];
    uint8_t color[4];  // linear, 0 to 255
    float uv[2];
};
/// A skinned mesh's vertex: the joints and weights follow. Unskinned meshes leave them out, 40% less memory.
struct GpuSkinnedVertex {
    GpuVertex base;
    uint16_t joints[4];
    float weights[4];
};

/// One level of detail of a mesh on the GPU.
struct GpuLevel {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;  // 16-bit where the vertices allow: half the index traffic
    float error = 0;                     // metres in the mesh's space its surface may stray from the full mesh's
    size_t bytes = 0;                    // of its vertex and index buffers

    void Release() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        vao = vbo = ibo = 0;
    }
};

struct GpuMesh {
    std::weak_ptr<const MeshData> source;
    std::vector<GpuLevel> levels;  // full detail first, then ever coarser
    Vec3 center{0};
    float radius = 0;
    Vec2 boundsY{0, 1};
    uint64_t lastUsed = 0;
    bool coarserPending = false;  // its coarser copies are being made
    bool ahead = false;           // uploaded ahead of its first picture, and kept until then

    void Release() {
        for (GpuLevel& level : levels) level.Release();
        levels.clear();
    }

    size_t Bytes() const {
        size_t bytes = 0;
        for (const GpuLevel& level : levels) bytes += level.bytes;
        return bytes;
    }

    /// The coarsest level whose error spans at most `limit` pixels at `pixelsPerMetre` (of the mesh's space).
    const GpuLevel* LevelFor(float pixelsPerMetre, float limit) const {
        const GpuLevel* best = &levels.front();
        for (const GpuLevel& level : levels)
            if (level.error * pixelsPerMetre <= limit) best = &level;
        return best;
    }
};

struct GpuTexture {
    std::weak_ptr<const Image> source;
    GLuint id = 0;
    uint64_t version = 0;
    IVec2 size{0};  // of the storage made for it, in texels
    GLenum format = 0;
    bool halved = false;
    uint64_t lastUsed = 0;

    size_t Bytes() const { return size_t(size.x) * size_t(size.y) * (format == GL_RED ? 1 : 4); }
};

/// Half the texels a side (odd sides round up), each the average of up to 2 x 2 below it, colour weighted by
/// alpha so that clear texels lend no colour to an edge.
void HalveInto(const Image& image, std::vector<uint8_t>& out) {
    const int w = image.Width(), h = image.Height(), hw = (w + 1) / 2, hh = (h + 1) / 2;
    out.resize(size_t(hw) * size_t(hh) * 4);
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = std::min(2 * x + dx, w - 1), sy = std::min(2 * y + dy, h - 1);
                    const uint8_t* p = image.PixelAt(sx, sy);
                    for (int c = 0; c < 3; ++c) sum[c] += uint32_t(p[c]) * p[3];
                    sum[3] += p[3];
                    ++n;
                }
            uint8_t* o = &out[(size_t(y) * hw + x) * 4];
            for (int c = 0; c < 3; ++c)
                o[c] = sum[3] ? uint8_t((sum[c] + sum[3] / 2) / sum[3]) : image.PixelAt(std::min(2 * x, w - 1), std::min(2 * y, h - 1))[c];
            o[3] = uint8_t((sum[3] + n / 2) / n);
        }
}

/// What one renderer gives the shaders: one entry of the "Instances" uniform block (std140).
struct Instance {
    Mat4 model;
    Vec4 color;
    Vec4 highlight;
    Vec4 tone;
    Vec4 effects;
    Vec4 outline;
    Vec4 flags;
};
static_assert(sizeof(Instance) == 40 * sizeof(float));

struct ParticleInstance {
    Vec4 positionSize;
    Vec4 color;
    Vec4 shape;
};

struct Item {
    const MeshRenderer* renderer;
    GpuMesh* mesh;
    const GpuLevel* level;
    const Material* material;
    Mat4 model;
    const SkinPose* pose;  // valid pose of a skinned renderer, or null
    float depth;           // view-space distance, for sorting transparent items
    float pixelsPerMetre = 0;  // on screen, of the mesh's space at its nearest point: for its level of detail
};

struct Group {
    GpuMesh* mesh;
    const GpuLevel* level;
    const Material* material;
    const SkinPose* pose;
    size_t first;  // into the instance array, aligned for binding
    size_t count;
    float depth;   // of the group's nearest item
    bool effects = false;   // an instance's tone, fill or fade differs from the plain look
    bool receives = false;  // an instance takes the sun's shadows
};

/// The highlight rises from where cos(normal, half vector) to the gloss power reaches 0.5 to where it reaches
/// 0.62: the shader compares the cosine with these, the same edge without a power for every pixel.
Vec2 GlossBand(float glossPower) {
    return {std::pow(0.5f, 1.0f / glossPower), std::pow(0.62f, 1.0f / glossPower)};
}

/// True when an instance looks as it would without its tone, fill and fade: the shader may leave them out.
bool PlainInstance(const Instance& in) {
    return in.highlight.w <= 0 && in.tone.y <= 0 && in.tone.z == 1 && in.tone.w <= 0 && in.effects.x <= 0 &&
           in.effects.y >= 1 && in.effects.z >= 1;
}

struct Plane {
    Vec3 n;
    float d;
};

std::array<Plane, 6> FrustumPlanes(const Mat4& m) {
    std::array<Plane, 6> planes;
    Vec4 rows[4] = {glm::row(m, 0), glm::row(m, 1), glm::row(m, 2), glm::row(m, 3)};
    Vec4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (int i = 0; i < 6; ++i) {
        float len = glm::length(Vec3(raw[i]));
        planes[i] = {Vec3(raw[i]) / len, raw[i].w / len};
    }
    return planes;
}

bool SphereVisible(const std::array<Plane, 6>& planes, Vec3 c, float r) {
    for (const Plane& p : planes)
        if (glm::dot(p.n, c) + p.d < -r) return false;
    return true;
}

/// The sun's map size is for a picture 1920 pixels tall: a smaller picture gets fewer texels, as many for each
/// of its pixels (to a power of two, at least 512), since finer shadow texels than pixels only cost fill.
int ShadowMapSizeFor(int sunMapSize, IVec2 picture) {
    const float wanted = float(sunMapSize) * float(std::max(picture.x, picture.y)) / 1920.0f;
    int texels = 512;
    while (texels < sunMapSize && float(texels) * 1.25f < wanted) texels *= 2;
    return std::min(texels, std::max(sunMapSize, 512));
}

float MaxScale(const Mat4& m) {
    return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                               glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

/// A sphere holding a skinned mesh in its pose, in the pose owner's space, from the mesh's rest sphere.
/// Each joint matrix carries the rest sphere into a sphere around its image of the centre, its radius grown
/// by at most the matrix's Frobenius norm (never less than its largest stretch, sheared or not); a skinned
/// vertex is a weighted mean of its joints' images, so it lies within the box of those centres grown by the
/// largest such radius.
void PosedBounds(const SkinPose& pose, Vec3 restCenter, float restRadius, Vec3& center, float& radius) {
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    float grow = 0;
    for (const Mat4& m : pose.matrices) {
        const Vec3 c = Vec3(m * Vec4(restCenter, 1));
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
        grow = std::max(grow, std::sqrt(glm::dot(Vec3(m[0]), Vec3(m[0])) + glm::dot(Vec3(m[1]), Vec3(m[1])) +
                                        glm::dot(Vec3(m[2]), Vec3(m[2]))));
    }
    center = (lo + hi) * 0.5f;
    radius = glm::length(hi - lo) * 0.5f + restRadius * grow;
}


}  // namespace

struct Renderer::Impl {
    // Built the first time a picture needs them: each linked program holds megabytes in a software rasteriser.
    std::array<std::unique_ptr<GlProgram>, kLitVariants> lit, litSkinned;
    // Whether each has drawn into the world's picture: a software rasteriser makes its code for a shader and
    // target at the first draw, which held up the picture of a level's first battle.
    std::array<bool, kLitVariants> litDrawn{}, litSkinnedDrawn{};
    GlProgram outline, outlineSkinned, shadow, shadowSkinned, sky, particles, ui;
    std::unordered_map<const MeshData*, GpuMesh> meshes;
    std::unordered_map<const Image*, GpuTexture> textures;
    GLuint instanceBuffer = 0, jointBuffer = 0;
    GLuint shadowFbo = 0, shadowTexture = 0;
    int shadowSize = 0;
    GLuint whiteTexture = 0;
    GLuint skyVao = 0;
    GLuint particleVao = 0, particleCorners = 0, particleBuffer = 0;
    GLuint uiVao = 0, uiVertices = 0, uiIndices = 0;
    uint64_t frame = 0;
    int screenLongSide = 0;
    std::vector<uint8_t> staging;  // texels converted for upload

    std::vector<Item> opaque, transparent;
    std::vector<Item> casters;
    std::vector<Instance> instances;
    std::vector<Group> mainGroups, shadowGroups, transparentGroups, outlineGroups;
    /// Models shown in the interface (UiModelAnchor): drawn between its batches, not with the world.
    struct InterfaceModels {
        uint32_t batch = 0;  // drawn before this batch
        size_t firstGroup = 0, groupCount = 0, firstOutline = 0, outlineCount = 0;
    };
    std::vector<Item> interfaceItems;
    std::vector<Group> interfaceGroups, interfaceOutlineGroups;
    std::vector<InterfaceModels> interfaceModels;
    std::vector<Item> outlined;
    size_t instanceAlign = 1;  // instances a binding offset must be a multiple of
    std::vector<ParticleInstance> particleData, paperData;
    int64_t trianglesPerFlush = 0;  // 0: the driver decides
    int64_t unflushed = 0;
    int unflushedDraws = 0;
    /// The world's last picture, which the display's scene target may still hold.
    struct KeptWorld {
        const World* world = nullptr;
        uint64_t serial = 0;
        Mat4 viewProj{1};
        bool shadows = false, fullShading = false;
    } kept;

    Impl() {
        // The plain variants, which nearly every picture uses, up front.
        Lit(false, 0);
        Lit(false, kLitShadowed);
        // The rest of what every level draws waits for Prepare, under the loading cover: built in a picture,
        // each would hold that picture up by as much as it takes to draw one.
        outline = GlProgram("outline", MeshSource(shaders::kOutlineVertex, false), PlainSource(shaders::kOutlineFragment));
        outlineSkinned = GlProgram("skinned outline", MeshSource(shaders::kOutlineVertex, true),
                                 PlainSource(shaders::kOutlineFragment));
        shadow = GlProgram("shadow", MeshSource(shaders::kShadowVertex, false), PlainSource(shaders::kShadowFragment));
        shadowSkinned = GlProgram("skinned shadow", MeshSource(shaders::kShadowVertex, true),
                                PlainSource(shaders::kShadowFragment));
        sky = GlProgram("sky", PlainSource(shaders::kSkyVertex), PlainSource(shaders::kSkyFragment));
        particles = GlProgram("particle", PlainSource(shaders::kParticleVertex), PlainSource(shaders::kParticleFragment));
        ui = GlProgram("interface", PlainSource(shaders::kUiVertex), PlainSource(shaders::kUiFragment));

        glGenBuffers(1, &instanceBuffer);
        GLint align = 256;
        glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &align);
        instanceAlign = 1;
        while ((instanceAlign * sizeof(Instance)) % static_cast<size_t>(std::max(align, 1)) != 0) ++instanceAlign;
        GLint maxBlock = 16384;
        glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &maxBlock);
        if (maxBlock < static_cast<GLint>(kInstancesPerDraw * sizeof(Instance)))
            throw std::runtime_error(fmt::format("renderer: uniform blocks of {} bytes are too small", maxBlock));
        glGenBuffers(1, &jointBuffer);
        glBindBuffer(GL_UNIFORM_BUFFER, jointBuffer);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(Mat4) * SkinnedMeshRenderer::kMaxJoints, nullptr, GL_DYNAMIC_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, jointBuffer);

        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        const uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        glGenVertexArrays(1, &skyVao);

        glGenVertexArrays(1, &particleVao);
        glBindVertexArray(particleVao);
        glGenBuffers(1, &particleCorners);
        glBindBuffer(GL_ARRAY_BUFFER, particleCorners);
        const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glGenBuffers(1, &particleBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
        for (int i = 0; i < 3; ++i) {
            glEnableVertexAttribArray(1 + i);
            glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                                  reinterpret_cast<void*>(sizeof(Vec4) * i));
            glVertexAttribDivisor(1 + i, 1);
        }

        glGenVertexArrays(1, &uiVao);
        glBindVertexArray(uiVao);
        glGenBuffers(1, &uiVertices);
        glGenBuffers(1, &uiIndices);
        glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glBindVertexArray(0);
    }

    ~Impl() {
        for (auto& [key, mesh] : meshes) mesh.Release();
        for (auto& [key, tex] : textures) glDeleteTextures(1, &tex.id);
        GLuint buffers[] = {instanceBuffer, jointBuffer, particleCorners, particleBuffer, uiVertices, uiIndices};
        glDeleteBuffers(6, buffers);
        GLuint vaos[] = {skyVao, particleVao, uiVao};
        glDeleteVertexArrays(3, vaos);
        glDeleteTextures(1, &whiteTexture);
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &shadowFbo);
    }

    GlProgram& Lit(bool skinned, int variant) {
        std::unique_ptr<GlProgram>& program = (skinned ? litSkinned : lit)[static_cast<size_t>(variant)];
        if (!program)
            program = std::make_unique<GlProgram>(skinned ? "skinned lit" : "lit", MeshSource(shaders::kLitVertex, skinned),
                                                  FragmentSource(shaders::kLitFragment, LitDefines(variant).c_str()));
        return *program;
    }

    GpuMesh* MeshFor(const MeshPtr& data) {
        auto it = meshes.find(data.get());
        if (it != meshes.end()) {
            // Same address but a different (freed and reallocated) mesh: upload anew.
            if (it->second.source.lock() == data) {
                it->second.lastUsed = frame;
                it->second.ahead = false;
                return &it->second;
            }
            it->second.Release();
            meshes.erase(it);
        }
        if (data->positions.empty() || data->indices.empty()) return nullptr;
        const size_t n = data->positions.size();
        // Indices past the vertex count would read outside the buffer: drop those triangles, loudly. One pass
        // tells whether any does; only then are the indices copied without them.
        const std::vector<uint32_t>* indices = &data->indices;
        std::vector<uint32_t> checked;
        size_t dropped = 0;
        if (data->indices.size() % 3 != 0 ||
            std::any_of(data->indices.begin(), data->indices.end(), [n](uint32_t i) { return i >= n; })) {
            checked.reserve(data->indices.size());
            for (size_t t = 0; t + 2 < data->indices.size(); t += 3) {
                uint32_t a = data->indices[t], b = data->indices[t + 1], c = data->indices[t + 2];
                if (a >= n || b >= n || c >= n) {
                    ++dropped;
                    continue;
                }
                checked.insert(checked.end(), {a, b, c});
            }
            indices = &checked;
        }
        if (dropped) Log::Error("mesh '{}': {} triangles index past its {} vertices and are not drawn", data->name, dropped, n);

        GpuMesh mesh;
        mesh.source = data;
        Vec3 lo = data->positions[0], hi = lo;
        for (const Vec3& p : data->positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        mesh.center = (lo + hi) * 0.5f;
        mesh.radius = glm::length(hi - lo) * 0.5f;
        mesh.boundsY = {lo.y, hi.y};
        mesh.lastUsed = frame;
        mesh.levels.push_back(UploadLevel(*data, *indices, data->IsSkinned(), 0));
        // Usually made since the mesh's renderer was given it; otherwise they follow a picture or two later.
        mesh.coarserPending = !dropped && DetailLevels::Wants(*data);
        if (mesh.coarserPending) AdoptCoarserCopies(mesh);
        return &(meshes[data.get()] = std::move(mesh));
    }

    /// Uploads one level's vertices and its checked `indices`.
    static GpuLevel UploadLevel(const MeshData& data, const std::vector<uint32_t>& indices, bool skinned,
                                float error) {
        const size_t n = data.positions.size();
        auto fill = [&](GpuVertex& v, size_t i) {
            std::memcpy(v.position, &data.positions[i], sizeof v.position);
            Vec3 normal = i < data.normals.size() ? data.normals[i] : Vec3(0, 1, 0);
            std::memcpy(v.normal, &normal, sizeof v.normal);
            Vec4 color = i < data.colors.size() ? glm::clamp(data.colors[i], Vec4(0), Vec4(1)) : Vec4(1);
            for (int c = 0; c < 4; ++c) v.color[c] = static_cast<uint8_t>(RoundToInt(color[c] * 255.0f));
            Vec2 uv = i < data.uvs.size() ? data.uvs[i] : Vec2(0);
            std::memcpy(v.uv, &uv, sizeof v.uv);
        };
        std::vector<GpuVertex> plain;
        std::vector<GpuSkinnedVertex> posed;
        if (skinned) {
            posed.resize(n);
            for (size_t i = 0; i < n; ++i) {
                GpuSkinnedVertex& v = posed[i];
                fill(v.base, i);
                glm::u16vec4 j = i < data.joints.size() ? data.joints[i] : glm::u16vec4(0);
                std::memcpy(v.joints, &j, sizeof v.joints);
                Vec4 w = i < data.weights.size() ? data.weights[i] : Vec4(1, 0, 0, 0);
                std::memcpy(v.weights, &w, sizeof v.weights);
            }
        } else {
            plain.resize(n);
            for (size_t i = 0; i < n; ++i) fill(plain[i], i);
        }
        GpuLevel level;
        level.error = error;
        level.indexCount = static_cast<GLsizei>(indices.size());
        glGenVertexArrays(1, &level.vao);
        glBindVertexArray(level.vao);
        glGenBuffers(1, &level.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, level.vbo);
        if (skinned)
            glBufferData(GL_ARRAY_BUFFER, posed.size() * sizeof(GpuSkinnedVertex), posed.data(), GL_STATIC_DRAW);
        else
            glBufferData(GL_ARRAY_BUFFER, plain.size() * sizeof(GpuVertex), plain.data(), GL_STATIC_DRAW);
        level.bytes = skinned ? posed.size() * sizeof(GpuSkinnedVertex) : plain.size() * sizeof(GpuVertex);
        level.bytes += indices.size() * (n <= 65535 ? sizeof(uint16_t) : sizeof(uint32_t));
        glGenBuffers(1, &level.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, level.ibo);
        if (n <= 65535) {
            std::vector<uint16_t> shorts(indices.begin(), indices.end());
            level.indexType = GL_UNSIGNED_SHORT;
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, shorts.size() * sizeof(uint16_t), shorts.data(), GL_STATIC_DRAW);
        } else {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
        }
        const GLsizei stride = skinned ? sizeof(GpuSkinnedVertex) : sizeof(GpuVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        if (skinned) {
            glEnableVertexAttribArray(4);
            glVertexAttribIPointer(4, 4, GL_UNSIGNED_SHORT, stride, reinterpret_cast<void*>(offsetof(GpuSkinnedVertex, joints)));
            glEnableVertexAttribArray(5);
            glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuSkinnedVertex, weights)));
        }
        glBindVertexArray(0);
        return level;
    }

    GLuint TextureFor(const ImagePtr& image) {
        if (!image || image->Empty()) return whiteTexture;
        GpuTexture& t = textures[image.get()];
        if (t.source.lock() != image) {
            if (t.id) glDeleteTextures(1, &t.id);
            t = GpuTexture{};
            t.source = image;
        }
        t.lastUsed = frame;
        if (!t.id) glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        const bool halve = image->referenceScale && !image->nearest && !image->IsAlphaOnly() &&
                           screenLongSide <= kHalfScreenLongSide && image->Width() >= 64 && image->Height() >= 64;
        if (t.version != image->Version() || t.halved != halve) {
            t.version = image->Version();
            t.halved = halve;
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // A sprite whose pixels an earlier upload freed is read back from its file for this one.
            Image reread;
            const Image* pixels = image.get();
            if (image->PixelsReleased()) {
                reread = LoadPng(image->reloadFrom);
                if (reread.Width() != image->Width() || reread.Height() != image->Height() || reread.Channels() != image->Channels())
                    throw std::runtime_error(fmt::format("image '{}': {} changed size since it was first read", image->name, image->reloadFrom));
                pixels = &reread;
            }
            IVec2 texels(image->Width(), image->Height());
            const uint8_t* data = pixels->Pixels().data();
            if (halve) {
                HalveInto(*pixels, staging);
                texels = (texels + 1) / 2;
                data = staging.data();
            }
            const bool alpha = image->IsAlphaOnly();
            const GLenum internal = alpha ? GL_R8 : GL_RGBA8, format = alpha ? GL_RED : GL_RGBA;
            // A redrawn image of the same size (a glyph page gaining glyphs) is written into the storage it
            // has: re-creating it would make the driver keep the old copy alive while pictures still use it.
            if (t.size == texels && t.format == format) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texels.x, texels.y, format, GL_UNSIGNED_BYTE, data);
            } else {
                t.size = texels;
                t.format = format;
                glTexImage2D(GL_TEXTURE_2D, 0, internal, texels.x, texels.y, 0, format, GL_UNSIGNED_BYTE, data);
            }
            // One channel reads as white with that channel for alpha.
            const GLint swizzle[4] = {alpha ? GL_ONE : GL_RED, alpha ? GL_ONE : GL_GREEN, alpha ? GL_ONE : GL_BLUE,
                                      alpha ? GL_RED : GL_ALPHA};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
            GLint filter = image->nearest ? GL_NEAREST : GL_LINEAR;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // The texture holds them now: a sprite's pixels in memory too would only double what it costs.
            image->ReleasePixels();
            if (staging.capacity() > kStagingKeptBytes) std::vector<uint8_t>().swap(staging);
        }
        return t.id;
    }

    /// Marks an image's GPU copy as drawn this picture, as a kept world's picture still shows it.
    void KeepTexture(const ImagePtr& image) {
        if (!image) return;
        auto it = textures.find(image.get());
        if (it != textures.end()) it->second.lastUsed = frame;
    }

    /// Uploads the coarser copies that are ready, for the meshes waiting for them.
    void AdoptCoarserCopies() {
        for (auto& [key, mesh] : meshes)
            if (mesh.coarserPending) AdoptCoarserCopies(mesh);
    }

    /// Uploads what MeshRenderer::UploadAhead asked for, a picture's share of it.
    void UploadAhead() {
        int64_t budget = kAheadTrianglesPerPicture;
        while (budget > 0) {
            const MeshPtr data = MeshRenderer::NextUploadAhead();
            if (!data) return;
            if (auto it = meshes.find(data.get()); it != meshes.end() && it->second.source.lock() == data) continue;
            if (GpuMesh* mesh = MeshFor(data)) {
                mesh->ahead = true;
                budget -= static_cast<int64_t>(data->TriangleCount());
            }
        }
    }
    void AdoptCoarserCopies(GpuMesh& mesh) {
        const MeshPtr source = mesh.source.lock();
        if (!source) return;
        std::optional<DetailLevels::Finished> done = DetailLevels::Shared().Take(source);
        if (!done) return;
        mesh.coarserPending = false;
        if (!done->error.empty()) Log::Warning("mesh '{}': drawn at full detail only: {}", source->name, done->error);
        for (const DetailLevels::Level& level : done->levels)
            mesh.levels.push_back(UploadLevel(level.mesh, level.mesh.indices, source->IsSkinned(), level.error));
    }

    /// Frees the GPU copies of what is gone, and bounds what is kept of what is alive but no longer drawn.
    /// Models stay loaded between levels (their caches and pools hold them), so dropping only the copies of
    /// freed meshes let every level add the copies of what it met: on a software rasteriser that is the
    /// process's own memory, a few MiB a level. Past the budget the least recently drawn go first; a copy
    /// dropped this way is uploaded again, with its coarser copies remade, if it is ever drawn again.
    void DropUnused() {
        std::vector<std::pair<uint64_t, const MeshData*>> idleMeshes;
        size_t idleMeshBytes = 0;
        for (auto it = meshes.begin(); it != meshes.end();) {
            GpuMesh& mesh = it->second;
            if (frame - mesh.lastUsed <= kFramesKept) {
                ++it;
            } else if (mesh.source.expired()) {
                mesh.Release();
                it = meshes.erase(it);
            } else if (mesh.ahead) {
                ++it;  // not yet drawn: kept for the picture it was uploaded for
            } else {
                idleMeshes.emplace_back(mesh.lastUsed, it->first);
                idleMeshBytes += mesh.Bytes();
                ++it;
            }
        }
        if (idleMeshBytes > kIdleMeshBytes) {
            std::stable_sort(idleMeshes.begin(), idleMeshes.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [lastUsed, key] : idleMeshes) {
                if (idleMeshBytes <= kIdleMeshBytes) break;
                auto it = meshes.find(key);
                idleMeshBytes -= it->second.Bytes();
                it->second.Release();
                meshes.erase(it);
            }
        }
        std::vector<std::pair<uint64_t, const Image*>> idleTextures;
        size_t idleTextureBytes = 0;
        for (auto it = textures.begin(); it != textures.end();) {
            GpuTexture& t = it->second;
            if (frame - t.lastUsed <= kFramesKept) {
                ++it;
            } else if (t.source.expired()) {
                glDeleteTextures(1, &t.id);
                it = textures.erase(it);
            } else {
                idleTextures.emplace_back(t.lastUsed, it->first);
                idleTextureBytes += t.Bytes();
                ++it;
            }
        }
        if (idleTextureBytes > kIdleTextureBytes) {
            // The least lately used go first, but those whose image still holds its pixels before those that
            // must read and decode their file again to come back (a large picture takes tens of milliseconds).
            std::stable_sort(idleTextures.begin(), idleTextures.end(), [](const auto& a, const auto& b) {
                const bool rereadA = a.second->PixelsReleased(), rereadB = b.second->PixelsReleased();
                return rereadA != rereadB ? !rereadA : a.first < b.first;
            });
            for (const auto& [lastUsed, key] : idleTextures) {
                if (idleTextureBytes <= kIdleTextureBytes) break;
                auto it = textures.find(key);
                idleTextureBytes -= it->second.Bytes();
                glDeleteTextures(1, &it->second.id);
                textures.erase(it);
            }
        }
    }

    void EnsureShadowMap(int size) {
        size = std::clamp(size, 256, 4096);
        if (size == shadowSize && shadowFbo) return;
        glDeleteTextures(1, &shadowTexture);
        glDeleteFramebuffers(1, &shadowFbo);
        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        // 16 bits resolve the light's few hundred metres of depth to millimetres, finer than the normal
        // offset that keeps acne away, at two thirds of the memory and fill of 24.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        // Read texel by texel and compared in the shader, which filters the comparisons itself: a depth
        // texture read so must not filter, or it reads as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error(fmt::format("renderer: cannot make a {} x {} shadow map", size, size));
        shadowSize = size;
    }

    static Instance MakeInstance(const MeshRenderer& r, const Mat4& model) {
        using namespace MaterialProperty;
        Instance in;
        in.model = model;
        in.color = r.PropertyValue(kColor);
        Vec4 hc = r.PropertyValue(kHighlightColor);
        in.highlight = Vec4(Vec3(hc), r.PropertyValue(kHighlight).x);
        in.tone = {r.PropertyValue(kBrightness).x, r.PropertyValue(kGrayscale).x, r.PropertyValue(kSaturation).x,
                   r.PropertyValue(kDesaturate).x};
        in.effects = {r.PropertyValue(kDamage).x, r.PropertyValue(kFill).x, r.PropertyValue(kAlphaStart).x,
                      r.PropertyValue(kCustomSunAffect).x};
        float thickness = r.HasOutline() ? r.OutlineThickness() * std::max(0.0f, r.PropertyValue(kOutline).x) : 0;
        in.outline = Vec4(Vec3(r.OutlineColor()), thickness);
        in.flags = {r.ReceivesShadows() ? 1.0f : 0.0f, 0, 0, 0};
        return in;
    }

    /// Sorts items into groups of one mesh level and material, appending their instances. Unless the
    /// items' order is kept, groups come nearest first, so that hidden surfaces fail the depth test before
    /// they are shaded.
    void BuildGroups(std::vector<Item>& items, std::vector<Group>& groups, bool keepOrder) {
        if (!keepOrder) {
            std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
                if (a.level != b.level) return a.level < b.level;
                if (a.material != b.material) return a.material < b.material;
                if (a.pose != b.pose) return a.pose < b.pose;
                return a.depth < b.depth;  // a group's instances nearest first, so depth rejects what they hide
            });
        }
        const size_t firstGroup = groups.size();
        for (size_t i = 0; i < items.size();) {
            size_t j = i + 1;
            float depth = items[i].depth;
            // Skinned and transparent items draw alone: each has its own pose, or its own place in depth order.
            if (!items[i].pose && !keepOrder)
                while (j < items.size() && items[j].level == items[i].level &&
                       items[j].material == items[i].material && !items[j].pose)
                    depth = std::min(depth, items[j++].depth);
            while (instances.size() % instanceAlign) instances.emplace_back();
            Group group{items[i].mesh, items[i].level, items[i].material, items[i].pose, instances.size(), j - i, depth};
            for (size_t k = i; k < j; ++k) {
                const Instance& in = instances.emplace_back(MakeInstance(*items[k].renderer, items[k].model));
                group.effects = group.effects || !PlainInstance(in);
                group.receives = group.receives || in.flags.x > 0.5f;
            }
            groups.push_back(group);
            i = j;
        }
        if (!keepOrder)
            std::stable_sort(groups.begin() + static_cast<std::ptrdiff_t>(firstGroup), groups.end(),
                             [](const Group& a, const Group& b) { return a.depth < b.depth; });
    }

    /// Draws a group in chunks that fit the instance block; returns the number of draw calls.
    int DrawGroup(const Group& g) {
        int calls = 0;
        glBindVertexArray(g.level->vao);
        for (size_t done = 0; done < g.count; done += kInstancesPerDraw) {
            size_t n = std::min<size_t>(kInstancesPerDraw, g.count - done);
            glBindBufferRange(GL_UNIFORM_BUFFER, 1, instanceBuffer,
                              static_cast<GLintptr>((g.first + done) * sizeof(Instance)),
                              static_cast<GLsizeiptr>(kInstancesPerDraw * sizeof(Instance)));
            glDrawElementsInstanced(GL_TRIANGLES, g.level->indexCount, g.level->indexType, nullptr,
                                    static_cast<GLsizei>(n));
            ++calls;
            CountDraw();
        }
        return calls;
    }

    /// A software rasteriser keeps, for every draw whose state differs from the last (another instance range,
    /// another image), a copy of that state of several tens of KiB until the part it belongs to is rasterised:
    /// a popup's few hundred interface batches held 15 to 30 MiB until the picture's end. Handing the
    /// rasteriser a part every kDrawsPerFlush draws bounds what it holds to a few MiB.
    void CountDraw() {
        if (trianglesPerFlush == 0) return;
        if (++unflushedDraws < kDrawsPerFlush) return;
        glFlush();
        unflushed = 0;
        unflushedDraws = 0;
    }

    /// On a software rasteriser the drawing thread shades vertices and sorts triangles into tiles, and the
    /// rasteriser's threads start on a batch only when it is flushed: handing them the picture in parts
    /// lets them fill the tiles of one part while the next is prepared. On a GPU flushing only costs.
    void FlushEvery(const Group& g) {
        if (trianglesPerFlush == 0) return;
        unflushed += int64_t(g.level->indexCount / 3) * int64_t(g.count);
        if (unflushed < trianglesPerFlush) return;
        glFlush();
        unflushed = 0;
        unflushedDraws = 0;
    }

    void UploadPose(const SkinPose* pose) {
        if (!pose) return;
        size_t n = std::min<size_t>(pose->matrices.size(), SkinnedMeshRenderer::kMaxJoints);
        glBindBuffer(GL_UNIFORM_BUFFER, jointBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, n * sizeof(Mat4), pose->matrices.data());
        if (n < static_cast<size_t>(SkinnedMeshRenderer::kMaxJoints)) {
            std::vector<Mat4> rest(SkinnedMeshRenderer::kMaxJoints - n, Mat4(1));
            glBufferSubData(GL_UNIFORM_BUFFER, n * sizeof(Mat4), rest.size() * sizeof(Mat4), rest.data());
        }
    }
};

Renderer::Renderer(Display& display) : _display(display), _impl(std::make_unique<Impl>()) {
    // About a fifth of a busy picture's triangles: fewer parts leave the rasteriser idle longer, more make it
    // load and store its tiles more often.
    if (display.SoftwareRasteriser()) _impl->trianglesPerFlush = 20000;
}
Renderer::~Renderer() = default;

void Renderer::Prepare(const std::vector<ImagePtr>& images) {
    _impl->screenLongSide = std::max(_display.Size().x, _display.Size().y);
    for (const ImagePtr& image : images) _impl->TextureFor(image);
    for (const auto& [skinned, variant] : kLevelLitVariants) _impl->Lit(skinned, variant);
}

void Renderer::FinishDetailLevels() {
    DetailLevels::Shared().WaitIdle();
    _impl->AdoptCoarserCopies();
}

RenderResidency Renderer::Residency() const {
    const Impl& d = *_impl;
    RenderResidency r;
    for (const auto& [key, mesh] : d.meshes) {
        ++r.meshes;
        r.meshLevels += static_cast<int>(mesh.levels.size());
        r.meshBytes += mesh.Bytes();
    }
    for (const auto& [key, tex] : d.textures) {
        ++r.textures;
        r.textureBytes += tex.Bytes();
    }
    r.programs = 7;  // outline, shadow (plain and skinned), sky, particles, interface
    for (const auto& program : d.lit) r.programs += program ? 1 : 0;
    for (const auto& program : d.litSkinned) r.programs += program ? 1 : 0;
    return r;
}

namespace {
std::atomic<uint64_t> gPicturesDrawn{0};
}  // namespace

uint64_t Renderer::PicturesDrawn() { return gPicturesDrawn.load(std::memory_order_relaxed); }

void Renderer::Draw(const World& world, const UiDrawList* ui) {
    gPicturesDrawn.fetch_add(1, std::memory_order_relaxed);
    DetailLevels::Shared().PictureDrawn();
    Impl& d = *_impl;
    ++d.frame;
    d.screenLongSide = std::max(_display.Size().x, _display.Size().y);
    d.AdoptCoarserCopies();
    d.UploadAhead();
    _stats = {};
    const IVec2 size = _display.Size();
    const float aspect = float(size.x) / float(size.y);

    const Camera* camera = Camera::Main(world);
    EnvironmentSettings env;
    for (const Environment* e : Environment::Live())
        if (&e->Owner().GetWorld() == &world) {
            env = e->settings;
            break;
        }
    const Sun* sun = nullptr;
    for (const Sun* s : Sun::Live())
        if (&s->Owner().GetWorld() == &world) {
            sun = s;
            break;
        }

    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    d.opaque.clear();
    d.transparent.clear();
    d.casters.clear();
    d.instances.clear();
    d.mainGroups.clear();
    d.shadowGroups.clear();
    d.transparentGroups.clear();
    d.outlineGroups.clear();
    d.interfaceGroups.clear();
    d.interfaceOutlineGroups.clear();
    d.interfaceModels.clear();
    // Each interface model's object, by the batch it is drawn before.
    std::unordered_map<const GameObject*, uint32_t> interfaceBatchOf;
    if (ui)
        for (const UiModelDraw& m : ui->models)
            if (m.object) interfaceBatchOf.emplace(m.object, m.batch);
    std::map<uint32_t, std::vector<Item>> interfaceItems;

    Mat4 view(1), proj(1), viewProj(1);
    Vec3 cameraPos(0);
    bool shadowsOn = false;
    Mat4 lightViewProj(1);
    bool keepWorld = false, reduceWorld = false;
    IVec2 picture = size;  // the world's target
    if (camera) {
        view = camera->ViewMatrix();
        proj = camera->ProjectionMatrix(aspect);
        viewProj = proj * view;
        cameraPos = camera->Owner().Position();
        auto frustum = FrustumPlanes(viewProj);
        keepWorld = ui && ui->worldCover >= kKeptWorldCover && d.kept.world == &world &&
                    d.kept.viewProj == viewProj && d.kept.shadows == RenderQuality::ShadowsOn() &&
                    d.kept.fullShading == RenderQuality::FullShading() && _display.HoldsPicture(d.kept.serial);
        // Confetti, opaque cards, would hang in the air: a world with some flying is drawn. Sparks and glows,
        // added to what lies behind, barely show through the backdrop.
        if (keepWorld)
            for (const ParticleEmitter* e : ParticleEmitter::Live())
                if (&e->Owner().GetWorld() == &world && e->settings.look == ParticleLook::Paper &&
                    !e->Particles().empty())
                    keepWorld = false;
        // A world that moves behind such a backdrop is drawn at half the size a side, stretched smoothly.
        reduceWorld = !keepWorld && ui && ui->worldCover >= kKeptWorldCover &&
                      _display.Smoothing() == EdgeSmoothing::EdgePass;
        if (reduceWorld) picture = glm::max((size + 1) / 2, IVec2(1));

        // The shadow map covers a sphere around the near part of the view, snapped to whole texels so that
        // shadows do not crawl as the camera moves.
        std::array<Plane, 6> lightFrustum{};
        // Pixels a metre spans at one metre from the eye, and shadow texels a metre spans: for levels of detail.
        const float tanHalfFov = std::tan(std::clamp(camera->fovDegrees, 1.0f, 179.0f) * kDegToRad * 0.5f);
        const float pixelsAtOneMetre = float(picture.y) / (2 * tanHalfFov);
        float texelsPerMetre = 0;
        if (!keepWorld && sun && sun->castShadows && RenderQuality::ShadowsOn()) {
            shadowsOn = true;
            d.EnsureShadowMap(ShadowMapSizeFor(sun->shadowMapSize, size));
            float n = std::max(camera->nearClip, 1e-3f);
            float f = std::clamp(sun->shadowDistance, n + 1.0f, std::max(camera->farClip, n + 1.0f));
            Mat4 invView = glm::inverse(view);
            float tanY = std::tan(std::clamp(camera->fovDegrees, 1.0f, 179.0f) * kDegToRad * 0.5f);
            float tanX = tanY * aspect;
            // The sphere through the eye and the far corners, centred on the view axis: it holds the whole slice.
            float farHalf2 = f * f * (tanX * tanX + tanY * tanY);
            float zc = std::clamp((f * f + farHalf2) / (2 * f), n, f);
            float radius = std::sqrt(farHalf2 + (f - zc) * (f - zc));
            Vec3 center = Vec3(invView * Vec4(0, 0, zc, 1));
            Vec3 dir = sun->Direction();
            Vec3 up = std::fabs(dir.y) > 0.99f ? kForward : kUp;
            Mat4 lightView = glm::lookAtLH(Vec3(0), dir, up);
            float texel = 2 * radius / float(d.shadowSize);
            Vec3 lc = Vec3(lightView * Vec4(center, 1));
            lc.x = std::floor(lc.x / texel) * texel;
            lc.y = std::floor(lc.y / texel) * texel;
            // Casters up to 150 m towards the sun still reach the covered sphere.
            Mat4 lightProj = glm::orthoLH_NO(lc.x - radius, lc.x + radius, lc.y - radius, lc.y + radius,
                                             lc.z - radius - 150.0f, lc.z + radius);
            lightViewProj = lightProj * lightView;
            lightFrustum = FrustumPlanes(lightViewProj);
            texelsPerMetre = float(d.shadowSize) / (2 * radius);
        }
        const float nearClip = std::max(camera->nearClip, 1e-3f);

        for (MeshRenderer* r : MeshRenderer::Live()) {
            if (&r->Owner().GetWorld() != &world || !r->Mesh() || !r->GetMaterial()) continue;
            GpuMesh* mesh = d.MeshFor(r->Mesh());
            if (!mesh) continue;
            const SkinPose* pose = nullptr;
            Mat4 model = r->Owner().LocalToWorld();
            Vec3 localCenter = mesh->center;
            float localRadius = mesh->radius;
            if (auto* skinned = ComponentCast<const SkinnedMeshRenderer>(r)) {
                const SkinPose* p = skinned->FindPose();
                if (p && !p->matrices.empty() && r->Mesh()->IsSkinned()) {
                    pose = p;
                    model = p->Owner().LocalToWorld();
                    PosedBounds(*p, mesh->center, mesh->radius, localCenter, localRadius);
                }
            }
            Vec3 center = Vec3(model * Vec4(localCenter, 1));
            const float scale = MaxScale(model);
            float radius = localRadius * scale;
            Item item{r, mesh, &mesh->levels.front(), r->GetMaterial().get(), model, pose, 0};
            item.depth = glm::dot(center - cameraPos, camera->Owner().Forward());
            if (!interfaceBatchOf.empty()) {
                // A model in the interface is drawn with it, whole, and neither casts nor takes the world's shadows.
                const GameObject* o = &r->Owner();
                while (o && !interfaceBatchOf.contains(o)) o = o->Parent();
                if (o) {
                    if (r->Owner().ActiveInHierarchy()) interfaceItems[interfaceBatchOf.at(o)].push_back(item);
                    continue;
                }
            }
            if (keepWorld) {
                // Still shown in the kept picture: its copies are not idle.
                d.KeepTexture(item.material->texture);
                continue;
            }
            if (SphereVisible(frustum, center, radius)) {
                // Sized by the mesh's nearest point, so a large mesh reaching the camera keeps its detail.
                float nearest = std::max(item.depth - radius, nearClip);
                item.pixelsPerMetre = pixelsAtOneMetre * scale / nearest;
                item.level = mesh->LevelFor(item.pixelsPerMetre, kLodPixels);
                if (item.material->blend == BlendMode::Opaque)
                    d.opaque.push_back(item);
                else
                    d.transparent.push_back(item);
            }
            if (shadowsOn && r->CastsShadows() && item.material->blend != BlendMode::Additive &&
                SphereVisible(lightFrustum, center, radius)) {
                item.level = mesh->LevelFor(texelsPerMetre * scale, kShadowLodTexels);
                d.casters.push_back(item);
            }
        }
        d.BuildGroups(d.opaque, d.mainGroups, false);
        if (shadowsOn) d.BuildGroups(d.casters, d.shadowGroups, false);
        std::stable_sort(d.transparent.begin(), d.transparent.end(),
                         [](const Item& a, const Item& b) { return a.depth > b.depth; });
        d.BuildGroups(d.transparent, d.transparentGroups, true);
        d.outlined.clear();
        if (RenderQuality::FullShading())
            for (const Item& item : d.opaque)
                if (item.renderer->HasOutline()) {
                    Item& hull = d.outlined.emplace_back(item);
                    hull.level = item.mesh->LevelFor(item.pixelsPerMetre, kOutlineLodPixels);
                }
        d.BuildGroups(d.outlined, d.outlineGroups, false);
        for (auto& [batch, items] : interfaceItems) {
            Impl::InterfaceModels models{batch, d.interfaceGroups.size(), 0, d.interfaceOutlineGroups.size(), 0};
            d.BuildGroups(items, d.interfaceGroups, false);
            models.groupCount = d.interfaceGroups.size() - models.firstGroup;
            d.outlined.clear();
            for (const Item& item : items)
                if (item.renderer->HasOutline()) d.outlined.push_back(item);
            d.BuildGroups(d.outlined, d.interfaceOutlineGroups, false);
            models.outlineCount = d.interfaceOutlineGroups.size() - models.firstOutline;
            d.interfaceModels.push_back(models);
        }
        // Room for a whole block past the last instance: every binding spans kInstancesPerDraw entries.
        const size_t used = d.instances.size();
        d.instances.resize(used + kInstancesPerDraw);
        glBindBuffer(GL_UNIFORM_BUFFER, d.instanceBuffer);
        glBufferData(GL_UNIFORM_BUFFER, d.instances.size() * sizeof(Instance), d.instances.data(), GL_STREAM_DRAW);
    }

    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    // --- shadow pass ---
    if (shadowsOn) {
        glBindFramebuffer(GL_FRAMEBUFFER, d.shadowFbo);
        glViewport(0, 0, d.shadowSize, d.shadowSize);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);  // back faces cast: less acne on lit sides, and half the triangles rasterised
        for (const Group& g : d.shadowGroups) {
            GlProgram& p = g.pose ? d.shadowSkinned : d.shadow;
            if (g.material->doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            p.Use();
            p.Set("uViewProjection", lightViewProj);
            d.UploadPose(g.pose);
            int calls = d.DrawGroup(g);
            _stats.drawCalls += calls;
            _stats.shadowDrawCalls += calls;
            _stats.triangles += int64_t(g.level->indexCount / 3) * int64_t(g.count);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }

    // --- picture ---
    if (keepWorld) {
        _display.ReusePicture();
    } else {
        _display.BeginPicture(reduceWorld);
        picture = _display.PictureSize();
        d.kept = {camera ? &world : nullptr, _display.PictureSerial(), viewProj, RenderQuality::ShadowsOn(),
                  RenderQuality::FullShading()};
    }
    d.unflushed = 0;
    d.unflushedDraws = 0;
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    Vec4 clear = camera && camera->clear == CameraClear::Color ? camera->clearColor : Vec4(env.skyBottom, 1);
    Vec3 clearGamma = glm::pow(glm::max(Vec3(clear), Vec3(0)), Vec3(1 / 2.2f));
    glClearColor(clearGamma.r, clearGamma.g, clearGamma.b, 1);
    if (!keepWorld) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    bool interfacePass = false;
    const Vec3 sunDir = sun ? sun->Direction() : Vec3(0, -1, 0);
    const Vec3 lightColor = sun ? sun->lightColor : Vec3(1);
    const Vec3 shadowColor = sun ? sun->shadowColor : Vec3(0.55f, 0.5f, 0.75f);
    const Vec4 fog{env.fogStart, env.fogEnd, env.fogDensity, env.hazeHeight};
    const Vec3 rimColor = glm::mix(env.reflectionTop, Vec3(1), 0.55f);
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    const Mat4 shadowMatrix = bias * lightViewProj;
    const float texel = d.shadowSize ? 1.0f / d.shadowSize : 0;
    // A normal offset of about one shadow texel in metres keeps acne off curved surfaces.
    const float normalOffset = shadowsOn ? (sun->shadowDistance * 1.6f) / float(d.shadowSize) : 0;

    auto setupLit = [&](GlProgram& p) {
        p.Use();
        p.Set("uViewProjection", viewProj);
        p.Set("uCameraPosition", cameraPos);
        p.Set("uSunDirection", sunDir);
        p.Set("uLightColor", lightColor);
        p.Set("uShadowColor", shadowColor);
        p.Set("uAmbient", env.ambient);
        p.Set("uRimColor", rimColor);
        p.Set("uFogColor", env.fogColor);
        p.Set("uFog", fog);
        // Interface models stand on the interface plane, not in the world the shadow map covers.
        p.Set("uShadowOn", shadowsOn && !interfacePass ? 1.0f : 0.0f);
        p.Set("uShadowMatrix", shadowMatrix);
        p.Set("uShadowTexel", Vec2(texel, normalOffset));
        p.Set("uTexture", 0);
        p.Set("uShadowMap", 1);
    };
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowsOn ? d.shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);

    GlProgram* current = nullptr;
    auto drawLit = [&](const Group& g) {
        const int variant = (g.material->texture ? kLitTextured : 0) | (g.effects ? kLitEffects : 0) |
                            (shadowsOn && !interfacePass && g.receives ? kLitShadowed : 0);
        GlProgram& p = d.Lit(g.pose != nullptr, variant);
        if (current != &p) {
            setupLit(p);
            current = &p;
        }
        const Material& m = *g.material;
        // Below full shading a surface keeps its two-band light only.
        const bool full = RenderQuality::FullShading();
        const float glossPower = std::max(1.0f, m.glossPower);
        p.Set("uMaterial", Vec4(full ? m.gloss : 0.0f, glossPower, full ? m.rim : 0.0f, m.unlit ? 1.0f : 0.0f));
        p.Set("uGlossBand", GlossBand(glossPower));
        p.Set("uBand", Vec2(m.bandThreshold, std::max(m.bandSoftness, 1e-3f)));
        p.Set("uBoundsY", g.mesh->boundsY);
        p.Set("uHasTexture", m.texture ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, d.TextureFor(m.texture));
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        d.UploadPose(g.pose);
        _stats.drawCalls += d.DrawGroup(g);
        _stats.instances += static_cast<int>(g.count);
        _stats.triangles += int64_t(g.level->indexCount / 3) * int64_t(g.count);
        if (!interfacePass) (g.pose ? d.litSkinnedDrawn : d.litDrawn)[static_cast<size_t>(variant)] = true;
    };
    // The level's shadowed variants that have not drawn yet draw one triangle of a mesh of their kind, placed
    // outside the view, so that the rasteriser makes their code in this picture (the first of a level, under
    // its start cover) and not in the one where they first show.
    auto warmLit = [&] {
        for (const auto& [skinned, variant] : kLevelLitVariants) {
            if (!(variant & kLitShadowed) || (skinned ? d.litSkinnedDrawn : d.litDrawn)[static_cast<size_t>(variant)])
                continue;
            auto kind = std::find_if(d.mainGroups.begin(), d.mainGroups.end(),
                                     [&](const Group& g) { return (g.pose != nullptr) == skinned && g.level->indexCount >= 3; });
            if (kind == d.mainGroups.end()) continue;
            GlProgram& p = d.Lit(skinned, variant);
            setupLit(p);
            current = &p;
            Mat4 outside(0);
            outside[3] = Vec4(2, 2, 2, 1);  // every vertex beyond the right edge
            p.Set("uViewProjection", outside);
            glBindVertexArray(kind->level->vao);
            glDrawElementsInstanced(GL_TRIANGLES, 3, kind->level->indexType, nullptr, 1);
            (skinned ? d.litSkinnedDrawn : d.litDrawn)[static_cast<size_t>(variant)] = true;
        }
    };

    if (camera && !keepWorld) {
        for (const Group& g : d.mainGroups) {
            drawLit(g);
            d.FlushEvery(g);
        }
        if (shadowsOn) warmLit();

        // Outlines: back faces of the hull, pushed outwards in screen space.
        glCullFace(GL_FRONT);
        glEnable(GL_CULL_FACE);
        current = nullptr;
        for (const Group& g : d.outlineGroups) {
            GlProgram& p = g.pose ? d.outlineSkinned : d.outline;
            if (current != &p) {
                p.Use();
                p.Set("uViewProjection", viewProj);
                p.Set("uViewport", Vec2(picture));
                p.Set("uPixelScale", float(picture.x) / 1080.0f);
                p.Set("uCameraPosition", cameraPos);
                p.Set("uFogColor", env.fogColor);
                p.Set("uFog", fog);
                current = &p;
            }
            d.UploadPose(g.pose);
            _stats.drawCalls += d.DrawGroup(g);
            _stats.triangles += int64_t(g.level->indexCount / 3) * int64_t(g.count);
            d.FlushEvery(g);
        }
        glCullFace(GL_BACK);

        // The sky after the opaque surfaces, at the far plane: only the pixels they left uncovered are shaded.
        if (camera->clear == CameraClear::Sky) {
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            d.sky.Use();
            d.sky.Set("uSkyTop", env.skyTop);
            d.sky.Set("uSkyBottom", env.skyBottom);
            d.sky.Set("uHorizon", env.fogColor);
            d.sky.Set("uInverseViewProjection", glm::inverse(viewProj));
            glBindVertexArray(d.skyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            ++_stats.drawCalls;
            ++_stats.triangles;
            glDepthMask(GL_TRUE);
            glEnable(GL_CULL_FACE);
        }

        // Transparent and additive surfaces, far to near, over the opaque picture.
        if (!d.transparentGroups.empty()) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            current = nullptr;
            for (const Group& g : d.transparentGroups) {
                if (g.material->blend == BlendMode::Additive)
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                else
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                drawLit(g);
            }
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
        glEnable(GL_CULL_FACE);

        // Particles: paper cards, then sparks and glows over them.
        d.particleData.clear();
        d.paperData.clear();
        for (const ParticleEmitter* e : ParticleEmitter::Live()) {
            if (&e->Owner().GetWorld() != &world) continue;
            float look = float(static_cast<int>(e->settings.look));
            auto& out = e->settings.look == ParticleLook::Paper ? d.paperData : d.particleData;
            for (const Particle& p : e->Particles())
                out.push_back({Vec4(p.position, e->SizeOf(p)), e->ColorOf(p), Vec4(p.rotation, look, 0, 0)});
        }
        _stats.particles = static_cast<int>(d.particleData.size() + d.paperData.size());
        if (_stats.particles > 0) {
            Mat4 invView = glm::inverse(view);
            d.particles.Use();
            d.particles.Set("uViewProjection", viewProj);
            d.particles.Set("uCameraRight", Vec3(invView[0]));
            d.particles.Set("uCameraUp", Vec3(invView[1]));
            glBindVertexArray(d.particleVao);
            glBindBuffer(GL_ARRAY_BUFFER, d.particleBuffer);
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            auto drawParticles = [&](const std::vector<ParticleInstance>& data) {
                if (data.empty()) return;
                glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(ParticleInstance), data.data(), GL_STREAM_DRAW);
                glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(data.size()));
                ++_stats.drawCalls;
                _stats.triangles += int64_t(data.size()) * 2;
            };
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            drawParticles(d.paperData);
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            drawParticles(d.particleData);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
            glEnable(GL_CULL_FACE);
        }
    }

    // --- interface ---
    _display.EndScene();  // smooths the world's edges, where a pass does that, so the interface stays crisp
    // The interface's models, lit as the world is, over what the interface drew before them: they take the
    // depth buffer to themselves.
    size_t nextModels = 0;
    auto drawInterfaceModels = [&](uint32_t beforeBatch) {
        bool drew = false;
        for (; nextModels < d.interfaceModels.size() && d.interfaceModels[nextModels].batch <= beforeBatch; ++nextModels) {
            const Impl::InterfaceModels& models = d.interfaceModels[nextModels];
            if (!camera || models.groupCount == 0) continue;
            if (!drew) {
                glDisable(GL_SCISSOR_TEST);
                glDisable(GL_BLEND);
                glEnable(GL_DEPTH_TEST);
                glDepthMask(GL_TRUE);
                glDepthFunc(GL_LEQUAL);
                glFrontFace(GL_CW);
                glCullFace(GL_BACK);
                drew = true;
            }
            glClear(GL_DEPTH_BUFFER_BIT);
            interfacePass = true;
            current = nullptr;
            for (size_t i = models.firstGroup; i < models.firstGroup + models.groupCount; ++i) drawLit(d.interfaceGroups[i]);
            glCullFace(GL_FRONT);
            glEnable(GL_CULL_FACE);
            const Vec4 fogOff{1e6f, 2e6f, 0, 0};
            for (size_t i = models.firstOutline; i < models.firstOutline + models.outlineCount; ++i) {
                const Group& g = d.interfaceOutlineGroups[i];
                GlProgram& p = g.pose ? d.outlineSkinned : d.outline;
                p.Use();
                p.Set("uViewProjection", viewProj);
                p.Set("uViewport", Vec2(size));
                p.Set("uPixelScale", float(size.x) / 1080.0f);
                p.Set("uCameraPosition", cameraPos);
                p.Set("uFogColor", env.fogColor);
                p.Set("uFog", fogOff);
                d.UploadPose(g.pose);
                _stats.drawCalls += d.DrawGroup(g);
                _stats.triangles += int64_t(g.level->indexCount / 3) * int64_t(g.count);
            }
            glCullFace(GL_BACK);
            interfacePass = false;
        }
        return drew;
    };
    auto useInterface = [&] {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        d.ui.Use();
        d.ui.Set("uScreen", Vec2(size));
        d.ui.Set("uTexture", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(d.uiVao);
    };
    if (ui && !ui->batches.empty() && !ui->indices.empty()) {
        useInterface();
        glBindBuffer(GL_ARRAY_BUFFER, d.uiVertices);
        glBufferData(GL_ARRAY_BUFFER, ui->vertices.size() * sizeof(UiVertex), ui->vertices.data(), GL_STREAM_DRAW);
        // Indices past the vertices would read outside the buffer: such a batch is skipped, loudly.
        const auto vertexCount = static_cast<uint32_t>(ui->vertices.size());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.uiIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, ui->indices.size() * sizeof(uint32_t), ui->indices.data(),
                     GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        // One pass over the indices tells whether any points past the vertices; only then is each batch checked.
        const bool someOutside = std::any_of(ui->indices.begin(), ui->indices.end(),
                                             [&](uint32_t i) { return i >= vertexCount; });
        // What the last batch set, so that a batch sets only what differs: the interface is many small draws.
        std::optional<Vec2> grey;
        for (size_t batchIndex = 0; batchIndex < ui->batches.size(); ++batchIndex) {
            const UiBatch& b = ui->batches[batchIndex];
            if (drawInterfaceModels(static_cast<uint32_t>(batchIndex))) {
                useInterface();
                grey.reset();
            }
            if (b.indexCount == 0) continue;
            if (size_t(b.firstIndex) + b.indexCount > ui->indices.size()) {
                Log::Error("interface batch at index {} runs past the {} indices; not drawn", b.firstIndex,
                           ui->indices.size());
                continue;
            }
            if (someOutside && std::any_of(ui->indices.begin() + b.firstIndex,
                                           ui->indices.begin() + b.firstIndex + b.indexCount,
                                           [&](uint32_t i) { return i >= vertexCount; })) {
                Log::Error("interface batch at index {} points past the {} vertices; not drawn", b.firstIndex,
                           vertexCount);
                continue;
            }
            if (b.clipped) {
                glEnable(GL_SCISSOR_TEST);
                int x0 = RoundToInt(b.clip.x), y0 = RoundToInt(b.clip.y);
                int x1 = RoundToInt(b.clip.x + b.clip.width), y1 = RoundToInt(b.clip.y + b.clip.height);
                glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, d.TextureFor(b.image));
            if (grey != Vec2(b.grayscale, b.brightness)) {
                grey = Vec2(b.grayscale, b.brightness);
                d.ui.Set("uGrey", *grey);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(size_t(b.firstIndex) * sizeof(uint32_t)));
            d.CountDraw();
            ++_stats.drawCalls;
            _stats.triangles += b.indexCount / 3;
        }
        drawInterfaceModels(static_cast<uint32_t>(ui->batches.size()));
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
    }
    glBindVertexArray(0);
    d.DropUnused();
    GlProgram::ReleaseCompilerIfUsed();
}

}  // namespace qv
