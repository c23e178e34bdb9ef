#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleEmitter.h"

namespace qv {

ParticleSystem::ParticleSystem(World& world) : _world(world) { _world.AddSystem(*this); }

ParticleSystem::~ParticleSystem() { _world.RemoveSystem(*this); }

void ParticleSystem::Animate(float seconds) {
    if (!(seconds > 0)) return;
    // Copy: a step never enables or disables emitters, but being safe costs a few pointers.
    std::vector<ParticleEmitter*> emitters = ParticleEmitter::Live();
    for (ParticleEmitter* e : emitters)
        if (&e->Owner().GetWorld() == &_world) e->Step(seconds);
}

}  // namespace qv
