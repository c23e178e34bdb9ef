#pragma once
// Samples every live Animator of one world in the animation phase of its tick.
//
//     qv::World world;
//     qv::AnimationSystem animation(world);   // joins the tick; leaves it when destroyed
//
// Lifetime: construct after the world and destroy before it. Animators are advanced with the world's scaled
// tick, in an order fixed by their enables and disables (never by addresses).
#include "engine/scene/World.h"

namespace qv {

class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Animate(float seconds) override;

private:
    World& _world;
};

}  // namespace qv
