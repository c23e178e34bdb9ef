#include "game/gameplay/track/RoadViews.h"

#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/level/LevelView.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace Game {
namespace {

/// Metres between two cross-sections of the road; bends stay round at a 12 m radius.
constexpr float kStep = 0.5f;
constexpr float kDeckDepth = 0.3f;

qv::GameObject& Create(qv::Scene& scene, qv::GameObject* parent, std::string name) {
    return parent ? parent->CreateChild(std::move(name)) : scene.CreateObject(std::move(name));
}

qv::MaterialPtr MakeMaterial(const char* name, float gloss) {
    qv::Material m;
    m.name = name;
    m.gloss = gloss;
    m.rim = 0.15f;
    return std::make_shared<const qv::Material>(m);
}

/// A cross-section of the road: where it lies, its right, and its distance along the track.
struct Frame {
    qv::Vec3 Position;
    qv::Vec3 Right;
    float Distance;
};

std::vector<Frame> Frames(const qv::Spline& spline) {
    std::vector<Frame> frames;
    const float end = std::max(0.0f, spline.Length() - RoadView::ArenaOverlap);
    for (float d = 0;; d = std::min(d + kStep, end)) {
        const qv::Vec3 f = spline.ForwardAtDistance(d);
        frames.push_back({spline.PositionAtDistance(d), glm::normalize(qv::Vec3{f.z, 0, -f.x}), d});
        if (d >= end) break;
    }
    return frames;
}

/// A band swept along the frames between two points of the cross-section (x metres to the right, y up), facing
/// `normal` (in the same right/up terms). Neighbouring quads share their vertices, so bends shade smoothly.
void Band(qv::MeshData& mesh, std::span<const Frame> frames, qv::Vec2 a, qv::Vec2 b, qv::Vec2 normal, qv::Vec4 color) {
    if (frames.size() < 2) return;
    const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    for (const Frame& f : frames) {
        const qv::Vec3 n = glm::normalize(f.Right * normal.x + qv::kUp * normal.y);
        for (qv::Vec2 corner : {a, b}) {
            mesh.positions.push_back(f.Position + f.Right * corner.x + qv::kUp * corner.y);
            mesh.normals.push_back(n);
            mesh.colors.push_back(color);
        }
    }
    for (uint32_t i = 0; i + 1 < frames.size(); ++i) {
        const uint32_t a0 = first + 2 * i, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
        // Front faces are clockwise: (p1 - p0) x (p2 - p0) points out of the surface.
        const qv::Vec3 face = glm::cross(mesh.positions[a1] - mesh.positions[a0], mesh.positions[b1] - mesh.positions[a0]);
        const bool keep = glm::dot(face, mesh.normals[a0]) >= 0;
        for (uint32_t v : keep ? std::array<uint32_t, 6>{a0, a1, b1, a0, b1, b0} : std::array<uint32_t, 6>{a0, b1, a1, a0, b0, b1})
            mesh.indices.push_back(v);
    }
}

}  // namespace

qv::MeshData RoadView::DeckMesh(const qv::Spline& spline) {
    qv::MeshData mesh;
    const std::vector<Frame> frames = Frames(spline);
    // A pale lilac rather than white: the gates' white posts and the gems' sparkle stay readable on it.
    const qv::Vec4 deck = ParseColor("#ebe6f7");
    Band(mesh, frames, {-HalfWidth, 0}, {HalfWidth, 0}, {0, 1}, deck);
    for (float side : {-1.0f, 1.0f})
        Band(mesh, frames, {side * HalfWidth, 0}, {side * HalfWidth, -kDeckDepth}, {side, 0}, deck);
    mesh.name = "RoadDeck";
    mesh.ComputeBounds();
    return mesh;
}

namespace {

/// Runs of frames two metres long, in order: the kerbs change colour at every run.
template <typename Each>
void KerbRuns(std::span<const Frame> frames, Each each) {
    constexpr float kKerb = 2;
    size_t begin = 0;
    while (begin + 1 < frames.size()) {
        size_t end = begin + 1;
        while (end + 1 < frames.size() && frames[end].Distance < frames[begin].Distance + kKerb - 1e-3f) ++end;
        each(frames.subspan(begin, end - begin + 1), static_cast<int>(std::floor(frames[begin].Distance / kKerb + 0.5f)) % 2 == 0);
        begin = end;
    }
}

void Kerb(qv::MeshData& mesh, std::span<const Frame> chunk, qv::Vec4 color) {
    constexpr float inner = RoadView::HalfWidth - 0.15f, outer = RoadView::HalfWidth + 0.25f, height = 0.13f;
    for (float side : {-1.0f, 1.0f}) {
        Band(mesh, chunk, {side * inner, height}, {side * outer, height}, {0, 1}, color);
        Band(mesh, chunk, {side * outer, height}, {side * outer, -0.05f}, {side, 0}, color);
        Band(mesh, chunk, {side * inner, height}, {side * inner, 0}, {-side, 0}, color);
    }
}

}  // namespace

qv::MeshData RoadView::TrimMesh(const qv::Spline& spline) {
    qv::MeshData mesh;
    const std::vector<Frame> frames = Frames(spline);
    const qv::Vec4 kerbWhite = ParseColor("#ffffff"), under = ParseColor("#8a8fb0");
    // The underside: narrower than the deck, so the deck's edge casts a line of shade along it.
    const float u = HalfWidth - 0.35f, top = -kDeckDepth, bottom = -kDeckDepth - 0.6f;
    Band(mesh, frames, {-u, bottom}, {u, bottom}, {0, -1}, under);
    for (float side : {-1.0f, 1.0f}) Band(mesh, frames, {side * u, top}, {side * u, bottom}, {side, 0}, under);
    // The kerbs' white runs; the coloured runs between them are the rails' mesh.
    KerbRuns(frames, [&](std::span<const Frame> chunk, bool coloured) {
        if (!coloured) Kerb(mesh, chunk, kerbWhite);
    });
    // A dashed centre line: a metre of white every four.
    const qv::Vec4 stripe = ParseColor("#ffffff");
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        if (static_cast<int>(frames[i].Distance) % 4 != 2) continue;
        Band(mesh, std::span<const Frame>(frames.data() + i, 2), {-0.07f, 0.006f}, {0.07f, 0.006f}, {0, 1}, stripe);
    }
    mesh.name = "RoadTrim";
    mesh.ComputeBounds();
    return mesh;
}

qv::MeshData RoadView::RailsMesh(const qv::Spline& spline) {
    qv::MeshData mesh;
    const std::vector<Frame> frames = Frames(spline);
    // White vertices: the road look's rail colour, set on the renderer, is the colour drawn.
    KerbRuns(frames, [&](std::span<const Frame> chunk, bool coloured) {
        if (coloured) Kerb(mesh, chunk, qv::Vec4{1, 1, 1, 1});
    });
    mesh.name = "RoadRails";
    mesh.ComputeBounds();
    return mesh;
}

void RoadView::Build(const qv::Spline& spline) {
    if (!_deck || !_trim) return;
    _deck->SetMesh(std::make_shared<const qv::MeshData>(DeckMesh(spline)));
    _trim->SetMesh(std::make_shared<const qv::MeshData>(TrimMesh(spline)));
    if (_rails) _rails->SetMesh(std::make_shared<const qv::MeshData>(RailsMesh(spline)));
}

RoadStartSegmentView& BuildRoadStartSegmentView(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models) {
    qv::GameObject& root = Create(scene, parent, "RoadStart");
    qv::GameObject& model = qv::InstantiateModel(models.Load("models/props/StartPad.glb"), root);
    RoadStartSegmentView& view = root.AddComponent<RoadStartSegmentView>();
    if (auto* renderer = model.GetComponentInChildren<qv::MeshRenderer>(true)) view.SetMeshRenderer(*renderer);
    return view;
}

RoadView& BuildRoadView(qv::Scene& scene, qv::GameObject* parent, LevelView& level) {
    qv::GameObject& root = Create(scene, parent, "Road");
    auto& deck = root.CreateChild("Deck").AddComponent<qv::MeshRenderer>(nullptr, MakeMaterial("RoadDeck", 0.25f));
    auto& trim = root.CreateChild("Trim").AddComponent<qv::MeshRenderer>(nullptr, MakeMaterial("RoadTrim", 0.5f));
    auto& rails = root.CreateChild("Rails").AddComponent<qv::MeshRenderer>(nullptr, MakeMaterial("RoadRails", 0.5f));
    deck.SetCastsShadows(false);
    trim.SetCastsShadows(false);
    rails.SetCastsShadows(false);
    // Until a road look sets its own: the kit's kerb red.
    rails.Properties().SetColor("_Color", ParseColor("#ff3d7a"));
    RoadView& view = root.AddComponent<RoadView>();
    view.SetRenderers(deck, trim, rails);
    LevelView* source = &level;
    level.SplineChanged.AddListener({&view, [&view, source] { view.Build(source->Spline()); }});
    view.Build(level.Spline());
    return view;
}

}  // namespace Game
