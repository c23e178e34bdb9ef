#pragma once
// The bonus level's chest at the end of the track: a lid that the open animation swings up, a burst at the
// opening, a fountain of gems out of it and a row of fireworks rockets that its controller fires one by one.
//
//     ChestView& chest = BuildChestView(scene, &root, models);   // once, in the main scene (ChestLayout.h)
//     chest.SetPose(position, rotation);
//     chest.ResetState();            // lid shut, nothing playing
//     chest.PlayOpenAnimation();     // fountain and burst now, the lid swings open in real time
//     for (ParticleEffect& rocket : chest.Fireworks()) rocket.Play();
//
// The view is passive: ChestController places, shows, opens and hides it. The open animation runs on the
// chest's own object, so hiding the chest or ResetState ends it.
#include "engine/scene/Component.h"
#include "framework/animation/Tween.h"
#include "game/gameplay/collectables/ParticleEffect.h"

#include <vector>

namespace Game {

class ChestView : public qv::Component {
public:
    struct Parts {
        Zelmo::Tween* OpenAnimation = nullptr;
        ParticleEffect OpenFX;
        ParticleEffect GemsFountainFX;
        std::vector<ParticleEffect> Fireworks;
    };
    void SetParts(Parts parts);

    void SetPose(qv::Vec3 position, qv::Quat rotation);
    void SetVisible(bool visible);
    bool IsVisible() const;

    /// The open animation back at its start (lid shut), the chest's routines stopped and its effects stopped.
    void ResetState();
    /// Plays the gems fountain and the open effect, then the open animation forwards (real time).
    void PlayOpenAnimation();
    /// The rockets, in firing order.
    std::vector<ParticleEffect>& Fireworks() { return _fireworks; }
    bool IsOpening() const { return _opening; }

private:
    /// Real seconds the fountain pours after the opening.
    static constexpr double kFountainSeconds = 2.4;
    static qv::Routine EndFountain(ChestView* self);

    qv::Handle<Zelmo::Tween> _openAnimation;
    ParticleEffect _openFX;
    ParticleEffect _gemsFountainFX;
    std::vector<ParticleEffect> _fireworks;
    bool _opening = false;
};

}  // namespace Game
