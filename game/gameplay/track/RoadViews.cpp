#include "game/gameplay/track/RoadViews.h"

#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/level/LevelView.h"

#include <cmath>

namespace Game {
namespace {

/// Metres between two pieces of deck; each piece is a little longer so that bends show no gaps.
constexpr float kStep = 1;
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

float DeckEnd(const qv::Spline& spline) { return std::max(0.0f, spline.Length() - RoadView::ArenaOverlap); }

/// Calls `piece(pose, distance)` every kStep metres along the deck, the pose at the piece's middle.
template <class F>
void AlongDeck(const qv::Spline& spline, F piece) {
    const float end = DeckEnd(spline);
    for (float d = 0; d < end; d += kStep) {
        const float middle = std::min(d + kStep * 0.5f, end);
        const qv::Vec3 forward = spline.ForwardAtDistance(middle);
        piece(qv::ComposeTrs(spline.PositionAtDistance(middle), qv::LookRotation(forward), qv::Vec3(1)), d);
    }
}

}  // namespace

qv::MeshData RoadView::DeckMesh(const qv::Spline& spline) {
    qv::MeshData mesh;
    // Longer than a step: the outer edge of a 14 m bend runs 21 % further than the centre line.
    // A pale lilac rather than white: the gates' white posts and the gems' sparkle stay readable on it.
    const qv::MeshData piece = qv::MeshShapes::Box({HalfWidth, kDeckDepth * 0.5f, kStep * 0.64f}, ParseColor("#ebe6f7"));
    AlongDeck(spline, [&](const qv::Mat4& pose, float) {
        qv::MeshShapes::Append(mesh, piece, pose * qv::ComposeTrs({0, -kDeckDepth * 0.5f, 0}, qv::IdentityQuat(), qv::Vec3(1)));
    });
    mesh.name = "RoadDeck";
    mesh.ComputeBounds();
    return mesh;
}

qv::MeshData RoadView::TrimMesh(const qv::Spline& spline) {
    qv::MeshData mesh;
    const qv::Vec4 kerbRed = ParseColor("#ff3d7a"), kerbWhite = ParseColor("#ffffff"), stripe = ParseColor("#ffffff"),
                   under = ParseColor("#8a8fb0");
    const qv::MeshData redKerb = qv::MeshShapes::Box({0.2f, 0.09f, kStep * 0.64f}, kerbRed);
    const qv::MeshData whiteKerb = qv::MeshShapes::Box({0.2f, 0.09f, kStep * 0.64f}, kerbWhite);
    const qv::MeshData dash = qv::MeshShapes::Box({0.07f, 0.01f, 0.6f}, stripe);
    const qv::MeshData underside = qv::MeshShapes::Box({HalfWidth - 0.35f, 0.3f, kStep * 0.64f}, under);
    AlongDeck(spline, [&](const qv::Mat4& pose, float d) {
        // Kerbs change colour every two metres, as on a race track.
        const bool red = static_cast<int>(std::floor(d / 2)) % 2 == 0;
        for (float side : {-1.0f, 1.0f})
            qv::MeshShapes::Append(mesh, red ? redKerb : whiteKerb,
                                   pose * qv::ComposeTrs({side * (HalfWidth + 0.05f), 0.04f, 0}, qv::IdentityQuat(), qv::Vec3(1)));
        qv::MeshShapes::Append(mesh, underside, pose * qv::ComposeTrs({0, -kDeckDepth - 0.3f, 0}, qv::IdentityQuat(), qv::Vec3(1)));
        if (static_cast<int>(d) % 4 == 2)
            qv::MeshShapes::Append(mesh, dash, pose * qv::ComposeTrs({0, 0.005f, 0}, qv::IdentityQuat(), qv::Vec3(1)));
    });
    mesh.name = "RoadTrim";
    mesh.ComputeBounds();
    return mesh;
}

void RoadView::Build(const qv::Spline& spline) {
    if (!_deck || !_trim) return;
    _deck->SetMesh(std::make_shared<const qv::MeshData>(DeckMesh(spline)));
    _trim->SetMesh(std::make_shared<const qv::MeshData>(TrimMesh(spline)));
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
    deck.SetCastsShadows(false);
    trim.SetCastsShadows(false);
    RoadView& view = root.AddComponent<RoadView>();
    view.SetRenderers(deck, trim);
    LevelView* source = &level;
    level.SplineChanged.AddListener({&view, [&view, source] { view.Build(source->Spline()); }});
    view.Build(level.Spline());
    return view;
}

}  // namespace Game
