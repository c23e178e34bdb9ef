/*
 * Drives the finish strip from game events. OnInitialized builds the segments, OnLoaded places the
 * strip by the last active arena, OnBattleWin slides it out and OnFinalKick starts Paint; Reset
 * brings it back to the hidden, unpainted state from any of these. The slide moves the container
 * while the segments keep their local z in it, and both routines compare against that z. Paint
 * measures the boss in the root's space, which agrees with the segments' z once the slide has
 * brought the container to 0.
 */
#include "game/gameplay/track/FinishTrackController.h"

#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/settings/EnvironmentSettings.h"
#include "game/gameplay/effects/ColorText.h"

#include <cmath>

namespace Game {

FinishTrackController::FinishTrackController(FinishTrackView& view, GameModel& model, const FinishTrackSettings& settings,
                                             MultiplierService& multipliers)
    : _view(view),
      _model(model),
      _settings(settings),
      _multipliers(multipliers),
      _trackColorA(settings.TrackColorA),
      _trackColorB(settings.TrackColorB) {
    AddListener(LevelEvents::Restart, {this, &FinishTrackController::Reset});
    AddListener(LevelEvents::Loaded, {this, &FinishTrackController::OnLoaded});
    AddListener(BattleEvents::Win, {this, &FinishTrackController::OnBattleWin});
    AddListener(GameEvents::FinalKick, {this, &FinishTrackController::OnFinalKick});
    AddListener(GameEvents::Upgrade, Zelmo::Callback<UpgradeType>{this, &FinishTrackController::OnUpgrade});
    AddListener(GameEvents::EnvironmentPresetApplied,
                Zelmo::Callback<const EnvironmentPreset*>{this, &FinishTrackController::OnEnvironmentPresetApplied});
}

// A null preset keeps the current colours. Before the segments exist only the two colours are
// stored, and the Reset that ends OnInitialized applies them. Later calls recolour the whole strip
// at once, painted segments included.
void FinishTrackController::OnEnvironmentPresetApplied(const EnvironmentPreset* preset) {
    if (!preset) return;
    // The strip wears the arena's material: its two colours are the halves' unpainted ones.
    _trackColorA = ParseColor(preset->ArenaMaterial.ColorR);
    _trackColorB = ParseColor(preset->ArenaMaterial.ColorG);
    for (FinishTrackSegmentView* segment : _segments) segment->SetColors(_trackColorA, _trackColorB);
    if (_endSegment) _endSegment->SetColors(_trackColorA, _trackColorB);
}

qv::Vec4 FinishTrackController::GradientAt(float t) const { return _settings.TrackGradient.Evaluate(t); }

void FinishTrackController::OnInitialized() {
    qv::Scene& scene = _view.Owner().GetScene();
    qv::GameObject& container = _view.SegmentsContainer();
    for (int i = 0; i < _settings.TotalSegments; ++i) {
        FinishTrackSegmentView& segment = _settings.SegmentTemplate.Build(scene, &container);
        segment.SetLength(_settings.SegmentLength);
        // Places are fixed here in the container's space: with 6 m segments, the one at index 2
        // lies at z = 12. Paint relies on this rising order.
        segment.Owner().SetLocalPosition({0, 0, _settings.SegmentLength * static_cast<float>(i)});
        segment.Owner().SetActive(false);
        _segments.push_back(&segment);
    }
    // Unlike the others, the end segment is not switched off by itself, so it shows as soon as the
    // root does.
    _endSegment = &_settings.EndTemplate.Build(scene, &container);
    _endSegment->SetLength(_settings.SegmentLength);
    _endSegment->Owner().SetLocalPosition({0, 0, _settings.TrackLength()});
    _view.SetColliderLenght(_settings.TrackColliderLength());
    Reset();
}

void FinishTrackController::OnDisabled() { _view.Owner().SetActive(false); }

void FinishTrackController::Reset() {
    for (FinishTrackSegmentView* segment : _segments) {
        segment->SetColors(_trackColorA, _trackColorB);
        segment->Owner().SetActive(false);
    }
    if (_endSegment) {
        _endSegment->SetColors(_trackColorA, _trackColorB);
        _endSegment->SetMultiplier(_multipliers.GetMaxMultiplier());
    }
    _view.Owner().SetActive(false);
    // Without this a running Paint would go on colouring the segments that were just put back.
    StopAllRoutines();
}

void FinishTrackController::OnLoaded() {
    if (!_model.ActiveArenasData.empty()) {
        const ArenaTransformData& arena = _model.ActiveArenasData.back();
        // The offset is turned with the arena, so it is given in the arena's own axes. With no
        // active arena the strip stays where it was.
        _view.Owner().SetPosition(arena.Position + arena.Rotation * _settings.ArenaOffset);
        _view.Owner().SetRotation(arena.Rotation);
    }
    Reset();
}

void FinishTrackController::OnUpgrade(UpgradeType type) {
    if (type == UpgradeType::Power && _endSegment) _endSegment->SetMultiplier(_multipliers.GetMaxMultiplier());
}

void FinishTrackController::OnBattleWin() {
    _view.Owner().SetActive(true);
    const float length = _settings.TrackLength(), segmentLength = _settings.SegmentLength;
    FinishTrackController* self = this;
    // The container slides from -length to 0, so a segment appears once its far end passes the
    // strip's origin. With length 60 and 6 m segments, at e = 0.5 the container is at -30 and the
    // segments with z above 24 are on, the far ones first. At e = 1 nothing remains and every
    // segment passes the test.
    StartRoutine(Zelmo::Tweener::Tween(_settings.ShowSegmentsDuration, Zelmo::Easing::QuintOut, [self, length, segmentLength](float e) {
        const float v = e * length;
        self->_view.SegmentsContainer().SetLocalPosition({0, 0, v - length});
        const float remaining = std::fabs(v - length);
        // A segment shows once the slide still to go is less than its place plus one segment.
        for (FinishTrackSegmentView* segment : self->_segments)
            if (!segment->Owner().ActiveSelf() && segment->Owner().LocalPosition().z > remaining - segmentLength)
                segment->Owner().SetActive(true);
    }));
}

void FinishTrackController::OnFinalKick() { StartRoutine(Paint(this)); }

qv::Routine FinishTrackController::Paint(FinishTrackController* self) {
    const FinishTrackSettings& s = self->_settings;
    const int total = static_cast<int>(self->_segments.size());
    // Returning here keeps back() off an empty vector. With segments present _endSegment is set
    // too, since OnInitialized builds both.
    if (total == 0) co_return;
    const float half = s.SegmentLength * 0.5f;
    // The gradient step of one half segment. With 10 segments c is 0.05, so segment 3 takes the
    // gradient at 0.30 and 0.35.
    const float c = 1.0f / (static_cast<float>(total) * 2);
    const float lastZ = self->_segments.back()->Owner().LocalPosition().z;
    const float endMark = self->_endSegment->Owner().LocalPosition().z + half;
    int firstUnpainted = 0;
    float front = 0;
    while (true) {
        // From the last segment's origin on, the front no longer follows the boss but moves by a
        // fixed step per tick towards the middle of the end segment. The last segment can thus be
        // finished even if the boss stops above it.
        if (front >= lastZ) {
            front = qv::MoveTowards(front, endMark, s.LastSegmentsPaintingSpeed);
        } else {
            // The paint stays two metres behind the flying boss.
            front = self->_view.Owner().InverseTransformPoint(self->_model.BossPosition).z - 2.0f;
        }
        // Finished segments form a run from the start, because z rises with the index, so counting
        // them gives the next tick's starting point. They are not touched again, even if the front
        // moves back.
        for (int i = firstUnpainted; i < total; ++i) {
            FinishTrackSegmentView& segment = *self->_segments[static_cast<size_t>(i)];
            const float z = segment.Owner().LocalPosition().z;
            const float at = 2 * c * static_cast<float>(i);
            // For a 6 m segment at z = 12, a front at 13 paints the first half only, and one
            // beyond 15 paints both and counts the segment as finished.
            if (front > z + half) {
                qv::Vec4 second = self->GradientAt(c + at);
                // The zero leaves the gradient's alpha as it is.
                second += qv::Vec4(s.SecondColorBrightness, s.SecondColorBrightness, s.SecondColorBrightness, 0);
                segment.SetColors(self->GradientAt(at), second);
                ++firstUnpainted;
            } else if (z < front) {
                segment.SetColors(self->GradientAt(at), self->_trackColorB);
            }
        }
        if (firstUnpainted >= total) break;
        co_await qv::NextTick();
    }
    co_await qv::Seconds(s.LastSegmentPaintingDelay);
    self->_endSegment->SetColors(self->_trackColorA, self->GradientAt(1));
}

}  // namespace Game
