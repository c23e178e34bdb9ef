#pragma once
// The coloured strip behind the last arena along which the boss flies through the walls: a root with a box
// collider and a container of segments, the segments (two halves painted apart) and the end segment with the
// maximum multiplier on its board.
//
//     FinishTrackView& track = BuildFinishTrackView(scene, nullptr);
//     FinishTrackSegmentView& s = track.SegmentTemplate().Build(scene, &track.SegmentsContainer());
//     s.SetColors(yellow, orange);                 // first half, second half
//     track.SetColliderLenght(64);                 // the box starts at the strip's origin and reaches 64 m ahead
//
// Passive; FinishTrackController builds the segments from the templates and drives them.
// Lifetime: lives as long as the main scene; the segments are children of its container.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/Template.h"

namespace qv {
class BoxCollider;
class MeshRenderer;
}  // namespace qv

namespace Game {

class WallLabel;

class FinishTrackSegmentView : public qv::Component {
public:
    /// The renderers of the two halves along the strip, first the nearer one.
    void SetHalves(qv::MeshRenderer& first, qv::MeshRenderer& second) {
        _first = &first;
        _second = &second;
    }
    /// Linear RGBA of the first and the second half.
    void SetColors(qv::Vec4 colorA, qv::Vec4 colorB);
    void SetMaterial(qv::MaterialPtr material);
    qv::Vec4 ColorA() const { return _colorA; }
    qv::Vec4 ColorB() const { return _colorB; }

private:
    qv::MeshRenderer* _first = nullptr;
    qv::MeshRenderer* _second = nullptr;
    qv::Vec4 _colorA{1}, _colorB{1};
};

class FinishTrackEndSegmentView : public FinishTrackSegmentView {
public:
    void SetLabel(WallLabel& label) { _label = &label; }
    /// Shows "X{0:0.0}" on the board.
    void SetMultiplier(float value);
    const std::string& MultiplierText() const;

private:
    WallLabel* _label = nullptr;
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

    Zelmo::Template<FinishTrackSegmentView>& SegmentTemplate() { return _segment; }
    Zelmo::Template<FinishTrackEndSegmentView>& EndSegmentTemplate() { return _endSegment; }
    void SetTemplates(Zelmo::Template<FinishTrackSegmentView> segment, Zelmo::Template<FinishTrackEndSegmentView> end) {
        _segment = std::move(segment);
        _endSegment = std::move(end);
    }

private:
    qv::BoxCollider* _collider = nullptr;
    qv::GameObject* _segmentsContainer = nullptr;
    Zelmo::Template<FinishTrackSegmentView> _segment;
    Zelmo::Template<FinishTrackEndSegmentView> _endSegment;
};

/// The strip's root (hidden, as its controller expects) with its collider, container and segment templates
/// of `segmentLength` metres.
FinishTrackView& BuildFinishTrackView(qv::Scene& scene, qv::GameObject* parent, float segmentLength);
FinishTrackSegmentView& BuildFinishTrackSegment(qv::Scene& scene, qv::GameObject* parent, float length);
FinishTrackEndSegmentView& BuildFinishTrackEndSegment(qv::Scene& scene, qv::GameObject* parent, float length);

}  // namespace Game
