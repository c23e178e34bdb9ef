#pragma once
// The road the hero runs on: the start pad at the origin and the deck laid along the level's spline.
//
//     RoadView& road = BuildRoadView(scene, &levelView.Owner(), levelView);   // follows every new track
//     road.DeckRenderer().SetMaterial(look.RoadMaterial);                     // the level's road look
//
// The deck is 6 m wide with its top at y = 0, kerbs striped on both edges and a dashed centre line; it stops
// where the arena's floor begins, so the two never fight for the same pixels. The environment's road look goes
// on the deck and the start pad, and its rail colour on every other run of the kerbs (the rails); the white
// runs and the stripes keep their colours.
// Lifetime: both live as long as the level view; the deck is rebuilt whenever the level's spline changes.
#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/spline/Spline.h"

namespace qv {
class MeshRenderer;
class ModelCache;
}  // namespace qv

namespace Game {

class LevelView;

/// The first road segment, under the hero's feet before the start tap.
class RoadStartSegmentView : public qv::Component {
public:
    void SetMeshRenderer(qv::MeshRenderer& renderer) { _renderer = &renderer; }
    qv::MeshRenderer* MeshRenderer() const { return _renderer; }

private:
    qv::MeshRenderer* _renderer = nullptr;
};

class RoadView : public qv::Component {
public:
    /// Metres of the road's half width.
    static constexpr float HalfWidth = 3;
    /// Metres before the track's end where the deck stops: the arena's floor takes over there.
    static constexpr float ArenaOverlap = 4.6f;

    void SetRenderers(qv::MeshRenderer& deck, qv::MeshRenderer& trim, qv::MeshRenderer& rails) {
        _deck = &deck;
        _trim = &trim;
        _rails = &rails;
    }
    qv::MeshRenderer& DeckRenderer() const { return *_deck; }
    qv::MeshRenderer& TrimRenderer() const { return *_trim; }
    /// The kerbs' coloured runs, tinted by the road look's rail colour.
    qv::MeshRenderer& RailsRenderer() const { return *_rails; }
    /// Lays the deck along the spline (metres from 0 to its length less the arena's overlap).
    void Build(const qv::Spline& spline);

    /// The deck's, the trim's and the rails' meshes for a spline, in world space.
    static qv::MeshData DeckMesh(const qv::Spline& spline);
    static qv::MeshData TrimMesh(const qv::Spline& spline);
    static qv::MeshData RailsMesh(const qv::Spline& spline);

private:
    qv::MeshRenderer* _deck = nullptr;
    qv::MeshRenderer* _trim = nullptr;
    qv::MeshRenderer* _rails = nullptr;
};

RoadStartSegmentView& BuildRoadStartSegmentView(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models);
/// The road, built now for the level view's spline and again whenever it changes.
RoadView& BuildRoadView(qv::Scene& scene, qv::GameObject* parent, LevelView& level);

}  // namespace Game
