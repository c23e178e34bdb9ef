#pragma once
// Steps every live particle emitter of one world, once a tick, in the animation phase.
//
//     qv::World world(seed);
//     qv::ParticleSystem particles(world);   // adds itself to the world; lives as long as it
//
// Emitters step in the order of ParticleEmitter::Live(), which the enables and disables fix. Seconds are the scaled tick, so slow motion slows them.
#include "engine/scene/World.h"

namespace qv {

class ParticleSystem final : public WorldSystem {
public:
    explicit ParticleSystem(World& world);
    ~ParticleSystem() override;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    void Animate(float seconds) override;
    int Order() const override { return 100; }

private:
    World& _world;
};

}  // namespace qv
