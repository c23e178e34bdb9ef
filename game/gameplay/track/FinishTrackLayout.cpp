#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/finale/WallLabel.h"
#include "game/gameplay/track/FinishTrackViews.h"

#include <map>

namespace Game {
namespace {

constexpr float kHalfWidth = 3.0f;  // metres: the strip is as wide as the road
constexpr float kDeckDepth = 0.3f;

qv::GameObject& Create(qv::Scene& scene, qv::GameObject* parent, std::string name) {
    return parent ? parent->CreateChild(std::move(name)) : scene.CreateObject(std::move(name));
}

qv::MaterialPtr DeckMaterial() {
    static const qv::MaterialPtr material = [] {
        qv::Material m;
        m.name = "FinishTrackDeck";
        m.gloss = 0.35f;
        m.rim = 0.2f;
        return std::make_shared<const qv::Material>(m);
    }();
    return material;
}

qv::MaterialPtr TrimMaterial() {
    static const qv::MaterialPtr material = [] {
        qv::Material m;
        m.name = "FinishTrackTrim";
        m.gloss = 0.55f;
        return std::make_shared<const qv::Material>(m);
    }();
    return material;
}

std::shared_ptr<const qv::MeshData> Shared(qv::MeshData mesh) { return std::make_shared<const qv::MeshData>(std::move(mesh)); }

/// The meshes of one segment length, shared by every copy so that the strip draws in a few instanced calls.
struct SegmentMeshes {
    std::shared_ptr<const qv::MeshData> half, trim;
};

const SegmentMeshes& MeshesFor(float length) {
    static std::map<float, SegmentMeshes> cache;
    auto found = cache.find(length);
    if (found != cache.end()) return found->second;
    SegmentMeshes meshes;
    // A hair shorter than half, so that the two colours meet in a crisp seam.
    meshes.half = Shared(qv::MeshShapes::Box({kHalfWidth, kDeckDepth * 0.5f, length * 0.25f - 0.02f}, qv::Vec4(1)));
    qv::MeshData trim;
    const qv::Vec4 under = ParseColor("#8a8fb0"), curb = ParseColor("#ffc928");
    qv::MeshShapes::Append(trim, qv::MeshShapes::Box({kHalfWidth - 0.3f, 0.25f, length * 0.5f - 0.1f}, under),
                           qv::ComposeTrs({0, -kDeckDepth - 0.25f, length * 0.5f}, qv::IdentityQuat(), qv::Vec3(1)));
    for (float side : {-1.0f, 1.0f})
        qv::MeshShapes::Append(trim, qv::MeshShapes::Box({0.14f, 0.1f, length * 0.5f}, curb),
                               qv::ComposeTrs({side * (kHalfWidth + 0.05f), 0.0f, length * 0.5f}, qv::IdentityQuat(), qv::Vec3(1)));
    meshes.trim = Shared(std::move(trim));
    return cache.emplace(length, std::move(meshes)).first->second;
}

template <class View>
View& BuildSegment(qv::Scene& scene, qv::GameObject* parent, float length, const char* name) {
    qv::GameObject& root = Create(scene, parent, name);
    const SegmentMeshes& meshes = MeshesFor(length);
    auto half = [&](const char* halfName, float z) -> qv::MeshRenderer& {
        qv::GameObject& object = root.CreateChild(halfName);
        object.SetLocalPosition({0, -kDeckDepth * 0.5f, z});
        auto& renderer = object.AddComponent<qv::MeshRenderer>(meshes.half, DeckMaterial());
        renderer.SetCastsShadows(false);
        return renderer;
    };
    qv::MeshRenderer& first = half("HalfA", length * 0.25f);
    qv::MeshRenderer& second = half("HalfB", length * 0.75f);
    root.CreateChild("Trim").AddComponent<qv::MeshRenderer>(meshes.trim, TrimMaterial()).SetCastsShadows(false);
    View& view = root.AddComponent<View>();
    view.SetHalves(first, second);
    return view;
}

}  // namespace

FinishTrackSegmentView& BuildFinishTrackSegment(qv::Scene& scene, qv::GameObject* parent, float length) {
    return BuildSegment<FinishTrackSegmentView>(scene, parent, length, "Segment");
}

FinishTrackEndSegmentView& BuildFinishTrackEndSegment(qv::Scene& scene, qv::GameObject* parent, float length) {
    FinishTrackEndSegmentView& view = BuildSegment<FinishTrackEndSegmentView>(scene, parent, length, "EndSegment");
    // The board stands across the far end, facing the arena the boss flies from.
    qv::GameObject& board = view.Owner().CreateChild("Board");
    board.SetLocalPosition({0, 1.6f, length - 0.4f});
    WallLabel& label = board.AddComponent<WallLabel>();
    label.height = 1.3f;
    label.plateColor = ParseColor("#241446");
    label.color = ParseColor("#ffd23e");
    view.SetLabel(label);
    return view;
}

FinishTrackView& BuildFinishTrackView(qv::Scene& scene, qv::GameObject* parent, float segmentLength) {
    qv::GameObject& root = Create(scene, parent, "FinishTrack");
    auto& collider = root.AddComponent<qv::BoxCollider>(qv::Vec3{2 * kHalfWidth, 1, segmentLength});
    qv::GameObject& container = root.CreateChild("Segments");
    FinishTrackView& view = root.AddComponent<FinishTrackView>();
    view.SetParts(collider, container);
    view.SetTemplates(
        {"FinishTrackSegment", [segmentLength](qv::Scene& s, qv::GameObject* p) -> FinishTrackSegmentView& {
             return BuildFinishTrackSegment(s, p, segmentLength);
         }},
        {"FinishTrackEndSegment", [segmentLength](qv::Scene& s, qv::GameObject* p) -> FinishTrackEndSegmentView& {
             return BuildFinishTrackEndSegment(s, p, segmentLength);
         }});
    root.SetActive(false);
    return view;
}

}  // namespace Game
