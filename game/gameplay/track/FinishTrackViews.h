#pragma once
// The coloured strip behind the last arena along which the boss flies through the walls: a root with a box
// collider and a container of segments, the segments (two halves painted apart) and the end segment with the
// maximum multiplier on its board.
//
//     FinishTrackView& track = BuildFinishTrackView(scene, nullptr);
//     FinishTrackSegmentView& s = BuildFinishTrackSegment(scene, &track.SegmentsContainer());
//     s.SetLength(6);                              // metres along the strip
//     s.SetColors(yellow, orange);                 // first half, second half
//     track.SetColliderLenght(64);                 // the box starts at the strip's origin and reaches 64 m ahead
//
// Passive; FinishTrackController builds the segments from the settings' templates ("FinishTrackSegment" and
// "FinishTrackEndSegment", registered by AddLevelTemplates) and drives them.
// Lifetime: lives as long as the main scene; the segments are children of its container.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace qv {
class BoxCollider;
class MeshRenderer;
}  // namespace qv

namespace Game {

class WallLabel;

class FinishTrackSegmentView : public qv::Component {
public:
    /// The renderers of the two halves along the strip, first the nearer one, under a deck one metre long.
    void SetParts(qv::GameObject& deck, qv::MeshRenderer& first, qv::MeshRenderer& second) {
        _deck = &deck;
        _first = &first;
        _second = &second;
    }
    /// Metres along the strip, from the segment's origin; the deck stretches to it.
    virtual void SetLength(float metres);
    /// Linear RGBA of the first and the second half.
    void SetColors(qv::Vec4 colorA, qv::Vec4 colorB);
    void SetMaterial(qv::MaterialPtr material);
    qv::Vec4 ColorA() const { return _colorA; }
    qv::Vec4 ColorB() const { return _colorB; }

private:
    qv::GameObject* _deck = nullptr;
    qv::MeshRenderer* _first = nullptr;
    qv::MeshRenderer* _second = nullptr;
    qv::Vec4 _colorA{1}, _colorB{1};
};

class FinishTrackEndSegmentView : public FinishTrackSegmentView {
public:
    void SetLabel(WallLabel& label) { _multiplierText = &label; }
    /// The board stands across the far end.
    void SetLength(float metres) override;
    /// Shows "X{0:0.0}" on the board.
    void SetMultiplier(float value);
    const std::string& MultiplierText() const;

private:
    WallLabel* _multiplierText = nullptr;
    std::string _text;
};

class FinishTrackView : public qv::Component {
public:
    void SetParts(qv::BoxCollider& collider, qv::GameObject& segmentsContainer) {
        _collider = &collider;
        _segmentsContainer = &segmentsContainer;
    }
    qv::GameObject& SegmentsContainer() const { return *_segmentsContainer; }
    /// The collider's length along the strip, centred at half of it so that it starts at the strip's origin.
    void SetColliderLenght(float value);
    qv::BoxCollider& Collider() const { return *_collider; }

private:
    qv::BoxCollider* _collider = nullptr;
    qv::GameObject* _segmentsContainer = nullptr;
};

/// The strip's root, hidden as its controller expects, with its collider and segments container.
FinishTrackView& BuildFinishTrackView(qv::Scene& scene, qv::GameObject* parent);
/// A segment one metre long; SetLength stretches it.
FinishTrackSegmentView& BuildFinishTrackSegment(qv::Scene& scene, qv::GameObject* parent);
FinishTrackEndSegmentView& BuildFinishTrackEndSegment(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
