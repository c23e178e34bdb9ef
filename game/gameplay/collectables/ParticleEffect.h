#pragma once
// A particle effect of a view: every emitter on one object and below it, played as one.
//
//     ParticleEffect sparkle{&fxObject, 24};
//     sparkle.Play();        // a burst of 24 from each emitter; continuous ones start emitting
//     sparkle.Stop();        // continuous emission stops; particles already out fly on
//
// An effect with no object does nothing, so a view whose template carries no effect stays valid.
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Game {

class ParticleEffect {
public:
    ParticleEffect() = default;
    /// `burst`: particles each emitter throws out on Play, on top of continuous emission.
    explicit ParticleEffect(qv::GameObject* root, int burst = 0) : _root(root), _burst(burst) {}

    void Play();
    void Stop();
    /// The colour every emitter's particles are born with.
    void SetStartColor(qv::Vec4 color);
    bool IsPlaying() const { return _playing; }
    qv::GameObject* Root() const { return _root.Get(); }

private:
    qv::Handle<qv::GameObject> _root;
    int _burst = 0;
    bool _playing = false;
};

}  // namespace Game
