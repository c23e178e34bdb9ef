/*
 * Builds the strip's root and both kinds of segment out of box meshes made in code. BuildSegment
 * serves the plain and the end segment alike: a root with the view, and under it a deck modelled
 * from z = 0 to 1, so that a z scale equal to the length in metres stretches it. Meshes and
 * materials are shared by all segments, so each segment's colours have to be set on its renderers.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/finale/WallLabel.h"
#include "game/gameplay/track/FinishTrackViews.h"

namespace Game {
namespace {

constexpr float kHalfWidth = 3.0f;  // metres: the strip is as wide as the road
constexpr float kDeckDepth = 0.3f;

qv::GameObject& Create(qv::Scene& scene, qv::GameObject* parent, std::string name) {
    return parent ? parent->CreateChild(std::move(name)) : scene.CreateObject(std::move(name));
}

qv::MaterialPtr Material(const char* name, float gloss) {
    qv::Material m;
    m.name = name;
    m.gloss = gloss;
    m.rim = 0.2f;
    return std::make_shared<const qv::Material>(m);
}

/// One metre of strip, shared by every copy so that the strip draws in a few instanced calls; the deck object
/// is stretched to the segment's length.
struct SegmentMeshes {
    // The half's vertices are white, so the colour set on the renderer is the one drawn; the trim
    // carries its colours in its vertices.
    std::shared_ptr<const qv::MeshData> half, trim;
    qv::MaterialPtr deck, trimMaterial;
    SegmentMeshes() {
        // A hair shorter than half, so that the two colours meet in a crisp seam.
        half = std::make_shared<const qv::MeshData>(qv::MeshShapes::Box({kHalfWidth, kDeckDepth * 0.5f, 0.245f}, qv::Vec4(1)));
        // The underside and the two side rails go into one mesh, so a segment needs a single trim
        // renderer. The underside box is centred 0.25 m below the deck's bottom with a half height
        // of 0.25, so it touches the deck from below.
        qv::MeshData t;
        qv::MeshShapes::Append(t, qv::MeshShapes::Box({kHalfWidth - 0.3f, 0.25f, 0.48f}, ParseColor("#8a8fb0")),
                               qv::ComposeTrs({0, -kDeckDepth - 0.25f, 0.5f}, qv::IdentityQuat(), qv::Vec3(1)));
        for (float side : {-1.0f, 1.0f})
            qv::MeshShapes::Append(t, qv::MeshShapes::Box({0.14f, 0.1f, 0.5f}, ParseColor("#ffc928")),
                                   qv::ComposeTrs({side * (kHalfWidth + 0.05f), 0.0f, 0.5f}, qv::IdentityQuat(), qv::Vec3(1)));
        trim = std::make_shared<const qv::MeshData>(std::move(t));
        deck = Material("FinishTrackDeck", 0.35f);
        trimMaterial = Material("FinishTrackTrim", 0.55f);
    }
};

// Built on the first call and kept until the program ends; later segments reuse the same meshes
// and materials.
const SegmentMeshes& Meshes() {
    static const SegmentMeshes meshes;
    return meshes;
}

// View needs a SetParts that takes the deck and the two half renderers, nearer one first.
template <class View>
View& BuildSegment(qv::Scene& scene, qv::GameObject* parent, const char* name) {
    qv::GameObject& root = Create(scene, parent, name);
    qv::GameObject& deck = root.CreateChild("Deck");
    const SegmentMeshes& meshes = Meshes();
    auto half = [&](const char* halfName, float z) -> qv::MeshRenderer& {
        qv::GameObject& object = deck.CreateChild(halfName);
        // Lowered by half its depth, so the deck's top surface lies at y = 0.
        object.SetLocalPosition({0, -kDeckDepth * 0.5f, z});
        auto& renderer = object.AddComponent<qv::MeshRenderer>(meshes.half, meshes.deck);
        renderer.SetCastsShadows(false);
        return renderer;
    };
    // Centres of the two halves in the one metre deck. Stretched to 6 m they cover about 0 to 3
    // and 3 to 6, which is where Paint switches from one half to both.
    qv::MeshRenderer& first = half("HalfA", 0.25f);
    qv::MeshRenderer& second = half("HalfB", 0.75f);
    deck.CreateChild("Trim").AddComponent<qv::MeshRenderer>(meshes.trim, meshes.trimMaterial).SetCastsShadows(false);
    // The view sits on the root while only the deck is scaled, so other children of the root, such
    // as the end board, keep their proportions.
    View& view = root.AddComponent<View>();
    view.SetParts(deck, first, second);
    return view;
}

}  // namespace

FinishTrackSegmentView& BuildFinishTrackSegment(qv::Scene& scene, qv::GameObject* parent) {
    return BuildSegment<FinishTrackSegmentView>(scene, parent, "Segment");
}

FinishTrackEndSegmentView& BuildFinishTrackEndSegment(qv::Scene& scene, qv::GameObject* parent) {
    FinishTrackEndSegmentView& view = BuildSegment<FinishTrackEndSegmentView>(scene, parent, "EndSegment");
    // The board stands across the far end, facing the arena the boss flies from.
    WallLabel& label = view.Owner().CreateChild("Board").AddComponent<WallLabel>();
    label.height = 1.3f;
    label.plateColor = ParseColor("#241446");
    label.color = ParseColor("#ffd23e");
    view.SetLabel(label);
    // Has to follow SetLabel, because the end segment's SetLength also places the board.
    view.SetLength(1);
    return view;
}

FinishTrackView& BuildFinishTrackView(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = Create(scene, parent, "FinishTrack");
    // One metre long only until SetColliderLenght gives it the strip's length; the width stays.
    auto& collider = root.AddComponent<qv::BoxCollider>(qv::Vec3{2 * kHalfWidth, 1, 1});
    qv::GameObject& container = root.CreateChild("Segments");
    FinishTrackView& view = root.AddComponent<FinishTrackView>();
    view.SetParts(collider, container);
    root.SetActive(false);
    return view;
}

}  // namespace Game
