/*
 * Turns each gem increase into a burst of particles and, on a separate timer, a balance update.
 * Burst scatters the particles with Spread, waits, then launches them one by one with Flight,
 * whose callback dispatches the counter tick. Particles are held as handles and checked again
 * after each wait, since they may be gone by then. Each burst keeps its own particle list, so
 * several can overlap.
 */
#include "game/ui/hud/RewardsAnimationController.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Game {

namespace {

qv::Routine Spread(qv::Handle<RewardParticleView> particle, qv::Vec2 from, qv::Vec2 to, float seconds, Zelmo::EasingType easing) {
    const Zelmo::EasingFunction ease = Zelmo::Easing::GetEasingMethod(easing);
    co_await Zelmo::Tweener::Tween(seconds, [particle, from, to, ease](float ratio) {
        if (particle) particle->SetPosition(from + (to - from) * ease(ratio));
    });
}

/// Only the horizontal axis is eased, which bends the path into a curve.
qv::Routine Flight(qv::Handle<RewardParticleView> particle, qv::Vec2 to, float seconds, Zelmo::EasingType easing,
                   Zelmo::Callback<> arrived) {
    if (!particle) co_return;
    // Read at departure, so the flight starts wherever the spread has brought the particle.
    const qv::Vec2 from = particle->Position();
    const Zelmo::EasingFunction ease = Zelmo::Easing::GetEasingMethod(easing);
    co_await Zelmo::Tweener::Tween(seconds, [particle, from, to, ease](float ratio) {
        // With ease(0.5) = 0.25, a flight from (0, 0) to (100, 200) is at (25, 100) at half time.
        if (particle) particle->SetPosition({from.x + (to.x - from.x) * ease(ratio), from.y + (to.y - from.y) * ratio});
    });
    arrived();
    if (particle) particle->Owner().SetActive(false);  // ends this routine: the last step
}

}  // namespace

RewardsAnimationController::RewardsAnimationController(GemsBalanceView& gemsCounter, RewardsAnimationView& view, GameModel& model,
                                                       const RewardsAnimationSettings& settings)
    : _gemsCounter(gemsCounter), _view(view), _model(model), _settings(settings) {
    Zelmo::Template<RewardParticleView> particle = settings.GemParticleTemplate;
    // Settings without a template fall back to the particle built in code.
    if (!particle) particle = {"RewardParticle", &BuildRewardParticle};
    _factory = std::make_unique<Zelmo::Factory<RewardParticleView>>(particle, &view.Owner());
    _model.GemsIncreased.AddListener(Zelmo::Callback<GemsIncreasedData>{this, &RewardsAnimationController::OnGemsIncreased});
}

void RewardsAnimationController::OnParticleArrived() { DispatchEvent(GameEvents::CounterTick); }

void RewardsAnimationController::OnGemsIncreased(const GemsIncreasedData& data) {
    StartRoutine(Burst(this, data.GemsPosition));
    DelayedCall(_settings.UpdateBalanceDelay(), [this] { DispatchEvent(GameEvents::GemsBalanceUpdated); });
}

qv::Routine RewardsAnimationController::Burst(RewardsAnimationController* self, qv::Vec3 origin) {
    const RewardsAnimationSettings& s = self->_settings;
    const qv::Vec2 start = self->_view.ToCanvas(origin);
    // An amount of zero or less still gives one particle.
    const int count = std::max(1, s.ParticlesAmount);

    std::vector<qv::Vec2> offsets;
    for (int j = 0; j < count; ++j) {
        // Directions are spaced evenly round the circle: with 8 particles the step is 45 degrees,
        // and j = 2 gives 90 degrees, which points left.
        const float angle = glm::radians(360.0f / static_cast<float>(count) * static_cast<float>(j));
        const float distance = s.SpreadDistanceRange.GetRandomValue();
        offsets.push_back(qv::Vec2(-std::sin(angle), std::cos(angle)) * distance);  // up, turned about z
    }
    // Farthest first, so the particles with the shortest way to go are created last. Squared
    // lengths sort like lengths.
    std::stable_sort(offsets.begin(), offsets.end(), [](qv::Vec2 a, qv::Vec2 b) { return glm::dot(a, a) > glm::dot(b, b); });

    std::vector<qv::Handle<RewardParticleView>> particles;
    for (const qv::Vec2 offset : offsets) {
        RewardParticleView& particle = self->_factory->Create(&self->_view.Owner());
        particle.Owner().SetActive(true);
        particle.SetPosition(start);
        // Started on the particle, not on the controller, so that it can be stopped alone before
        // the flight.
        particle.StartRoutine(Spread(&particle, start, start + offset, s.SpreadDurationRange.GetRandomValue(), s.SpreadEasing));
        particles.emplace_back(&particle);
    }
    co_await qv::Seconds(s.FlyingDelay);

    const qv::Vec2 end = self->_view.ToCanvas(self->_gemsCounter.IconPosition());  // read now: the icon may have moved
    auto distance = [end](const qv::Handle<RewardParticleView>& p) {
        // A particle that is gone counts as distance 0 and sorts to the front; the launch loop
        // skips it but still waits its step.
        const qv::Vec2 d = (p ? p->Position() : end) - end;
        return glm::dot(d, d);
    };
    std::stable_sort(particles.begin(), particles.end(), [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    const Zelmo::Callback<> arrived{self, &RewardsAnimationController::OnParticleArrived};
    for (const auto& particle : particles) {
        if (particle) {
            // A spread may outlast FlyingDelay; left running, it would set the position against
            // the flight.
            particle->Owner().StopAllRoutines();
            particle->StartRoutine(Flight(particle, end, s.FlyingTime, s.FlyingEasing, arrived));
        }
        co_await qv::Seconds(s.FlyingStep);
    }
    // Leaves time for the last flight before the particles are disposed of. With 10 particles, a
    // step of 0.05 and a flight of 0.5, the last one lands about 0.95 s after the first launch and
    // disposal comes at about 1.5 s.
    co_await qv::Seconds(static_cast<float>(count) * s.FlyingStep + s.FlyingTime);
    for (const auto& particle : particles)
        if (particle) self->_factory->Dispose(*particle);
}

}  // namespace Game
