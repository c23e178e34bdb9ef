#pragma once
// The gems that fly from where they were won into the gems balance.
#include "engine/serialization/Record.h"
#include "framework/animation/Easing.h"
#include "framework/core/Template.h"
#include "framework/datatypes/FloatRange.h"

#include <cstdint>

namespace Game {

class RewardParticleView;

struct RewardsAnimationSettings {
    Zelmo::Template<RewardParticleView> GemParticleTemplate;
    /// Gems a burst; at least 1.
    int32_t ParticlesAmount = 0;
    /// Seconds from the burst to the first flight.
    float FlyingDelay = 0;
    /// Seconds of one flight.
    float FlyingTime = 0;
    /// Seconds between two flights.
    float FlyingStep = 0;
    /// Seconds of a gem's spread.
    Zelmo::FloatRange SpreadDurationRange;
    /// Reference units of a gem's spread.
    Zelmo::FloatRange SpreadDistanceRange;
    Zelmo::EasingType SpreadEasing = Zelmo::EasingType::Linear;
    Zelmo::EasingType FlyingEasing = Zelmo::EasingType::Linear;
    QV_FIELDS(RewardsAnimationSettings, GemParticleTemplate, ParticlesAmount, FlyingDelay, FlyingTime, FlyingStep, SpreadDurationRange, SpreadDistanceRange, SpreadEasing, FlyingEasing);

    /// Seconds from the burst to the balance's count.
    float UpdateBalanceDelay() const { return FlyingDelay + FlyingStep; }
    void Check(qv::RecordReader& reader) const { reader.Require(ParticlesAmount >= 1, "ParticlesAmount", "must be at least 1"); }
};

}  // namespace Game
