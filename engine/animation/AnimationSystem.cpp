#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"

namespace qv {

AnimationSystem::AnimationSystem(World& world) : _world(world) { _world.AddSystem(*this); }

AnimationSystem::~AnimationSystem() { _world.RemoveSystem(*this); }

void AnimationSystem::Animate(float seconds) {
    // An animator's event callback may enable or disable others: walk a snapshot by handle.
    std::vector<Handle<Animator>> live;
    for (Animator* a : Animator::Live())
        if (&a->Owner().GetWorld() == &_world) live.emplace_back(a);
    for (auto& h : live)
        if (Animator* a = h.Get(); a && a->IsActiveAndEnabled()) a->Advance(seconds);
}

}  // namespace qv
