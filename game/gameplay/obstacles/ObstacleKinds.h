/*
 * Declares the concrete damage sources of the track. Each moving kind passes its ObstacleType to
 * the base, which the controller uses to look up the cycle length, and answers a hit with its own
 * FailType. Redraw poses it from the flags and UpdatePosition moves it by phase. Spike strips
 * share only the damage interface, so they have no phase or flags and the controller doesn't
 * update them.
 */
#pragma once
// The seven moving obstacles (see ObstacleView for their motion) and the three spike strips.
#include "framework/animation/AnimationCurve.h"
#include "framework/datatypes/FloatRange.h"
#include "game/foundation/datatypes/LevelData.h"
#include "game/gameplay/obstacles/ObstacleView.h"

namespace Game {

// Reads only the flipped flag, which mirrors the swing; inverting an axe changes nothing.
class ObstacleAxeView final : public ObstacleView {
public:
    // Degrees to either side of the middle, so a full swing covers 180.
    static constexpr float MaxAngle = 90;
    ObstacleAxeView() : ObstacleView(ObstacleType::Axe) {}
    FailType GetFailType() const override { return FailType::Axe; }
    void Redraw() override;
    void UpdatePosition(float time) override;
};

// Ignores the phase and turns with the clock: a frame of 0.02 seconds adds 3 degrees. Only the
// inverted flag matters.
class ObstacleColumnView final : public ObstacleView {
public:
    /// Degrees a second.
    static constexpr float RotationSpeed = 150;
    ObstacleColumnView() : ObstacleView(ObstacleType::Column) {}
    FailType GetFailType() const override { return FailType::Column; }
    // There is no rest pose to restore: the angle simply accumulates, and the direction is read
    // from the flag at every update.
    void Redraw() override {}
    void UpdatePosition(float time) override;
};

// Uses both flags: flipping mirrors the whole object, while inverting picks the other end of the
// range at rest and a different shift along the curve.
class ObstacleHammerView final : public ObstacleView {
public:
    // A fraction of one cycle. Inverted hammers use it twice, 1.4, which wraps to 0.4, so they run
    // out of step with the others.
    static constexpr float TimeShift = 0.7f;
    ObstacleHammerView() : ObstacleView(ObstacleType::Hammer) {}
    FailType GetFailType() const override { return FailType::Hammer; }
    /// Degrees of the swing about z, and its shape over one phase (0..1 to 0..1 of the range).
    void SetSwing(Zelmo::FloatRange angleRange, Zelmo::AnimationCurve curve) {
        // Stores the swing without posing the hammer; call Redraw afterwards to show the new range
        // at rest.
        _angleRange = angleRange;
        _curve = std::move(curve);
    }
    void Redraw() override;
    void UpdatePosition(float time) override;
    /// Where on its curve the hammer is at a phase.
    float CurveTime(float time) const;

private:
    // Stands until SetSwing replaces it. Min and Max are also the two rest angles.
    Zelmo::FloatRange _angleRange{-70, 70};
    Zelmo::AnimationCurve _curve;
};

class ObstacleRailColumnView final : public ObstacleView {
public:
    // Local distance to either side of the centre, so the column travels 5 units between its ends.
    static constexpr float OffsetX = 2.5f;
    static constexpr float RotationSpeed = 150;
    ObstacleRailColumnView() : ObstacleView(ObstacleType::RailColumn) {}
    FailType GetFailType() const override { return FailType::RailColumn; }
    void Redraw() override;
    void UpdatePosition(float time) override;
};

// Adds a quarter turn to the rotator's angle. Only the flipped flag is read, and it reverses the
// direction.
class ObstacleRotatorDoubleView final : public ObstacleView {
public:
    ObstacleRotatorDoubleView() : ObstacleView(ObstacleType::RotatorDouble) {}
    FailType GetFailType() const override { return FailType::RotatorDouble; }
    void Redraw() override;
    void UpdatePosition(float time) override;
};

class ObstacleRotatorView final : public ObstacleView {
public:
    ObstacleRotatorView() : ObstacleView(ObstacleType::Rotator) {}
    FailType GetFailType() const override { return FailType::Rotator; }
    void Redraw() override;
    void UpdatePosition(float time) override;
};

class ObstacleSawView final : public ObstacleView {
public:
    static constexpr float RotationSpeed = 150;
    ObstacleSawView() : ObstacleView(ObstacleType::Saw) {}
    FailType GetFailType() const override { return FailType::Saw; }
    void Redraw() override;
    void UpdatePosition(float time) override;

private:
    // Signed degrees a second, set by Redraw from the flipped flag.
    float _speed = RotationSpeed;
};

/// A spike strip; spikes do not move.
class SpikesBaseView : public DamageBaseView {
public:
    SpikesSize Size() const { return _size; }
    void SetTransform(qv::Vec3 position, qv::Quat rotation);
    /// The level record of placed spikes (authoring export).
    SpikesData GetData() const;

protected:
    explicit SpikesBaseView(SpikesSize size) : _size(size) {}

private:
    // Fixed by the subclass at construction, and written into the exported record.
    SpikesSize _size;
};

class SpikesSmallView final : public SpikesBaseView {
public:
    SpikesSmallView() : SpikesBaseView(SpikesSize::Small) {}
    FailType GetFailType() const override { return FailType::SpikesSmall; }
};

class SpikesMediumView final : public SpikesBaseView {
public:
    SpikesMediumView() : SpikesBaseView(SpikesSize::Medium) {}
    FailType GetFailType() const override { return FailType::SpikesMedium; }
};

class SpikesLargeView final : public SpikesBaseView {
public:
    SpikesLargeView() : SpikesBaseView(SpikesSize::Large) {}
    FailType GetFailType() const override { return FailType::SpikesLarge; }
};

}  // namespace Game
