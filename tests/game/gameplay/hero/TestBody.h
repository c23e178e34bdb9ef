#pragma once
// A stand-in character body for tests: an object with an Animator holding clips of the hero's names, each
// with the length a test needs and no joints to pose.
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::test::hero {

inline qv::ClipPtr MakeClip(std::string name, float seconds, bool loop, std::vector<qv::ClipEvent> events = {}) {
    auto clip = std::make_shared<qv::ClipData>();
    clip->name = std::move(name);
    clip->duration = seconds;
    clip->loop = loop;
    clip->events = std::move(events);
    return clip;
}

/// The hero plan's clips: looping Idle, Running (footsteps at 0 and 0.2 s), Posing and Winning; one-shot
/// Damage, Dying and Happiness.
inline std::vector<qv::ClipPtr> HeroClips() {
    return {MakeClip("Idle", 2, true),
            MakeClip("Running", 0.4f, true, {{"Footstep", 0.0f}, {"Footstep", 0.2f}}),
            MakeClip("Damage", 0.4f, false),
            MakeClip("Dying", 1.1f, false),
            MakeClip("Happiness", 0.9f, false),
            MakeClip("Posing", 1.6f, true),
            MakeClip("Winning", 1.2f, true)};
}

inline qv::Animator& AddTestAnimator(qv::GameObject& body) { return body.AddComponent<qv::Animator>(nullptr, HeroClips()); }

}  // namespace Game::test::hero
