#pragma once
// The beam of the tap duel: two halves that meet between the companion (left, z = 0) and the boss (right,
// z = distance), along the view's local z. Where they meet is the duel's progress: 0 at the companion, 1 at
// the boss, marked by a glow, a twirl and sparks.
//
//     view.Owner().SetPosition(companionShotPoint);
//     view.Owner().LookAt(bossShotPoint);
//     view.SetDistance(glm::length(bossShotPoint - companionShotPoint));
//     view.SetProgress(0.5f);                      // they meet half-way
//     view.Animate(settings, cameraPosition);      // once a frame: the cones turn, the sources pulse
//
// A cone is ConeSize long at unit z scale; the right one is scaled negative so that it points back at the
// companion. The parts are set by the layout (AttackEffectLayout.cpp); a view without them does nothing.
// Lifetime: one object of the main scene, inactive outside a duel; AttackEffectController drives it.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/gameplay/collectables/ParticleEffect.h"

namespace Game {

struct AttackEffectSettings;

class AttackEffectView : public qv::Component {
public:
    static constexpr float ConeSize = 10;
    static constexpr float CenterOffset = 0.01f;

    struct Parts {
        qv::GameObject* Container = nullptr;
        qv::GameObject* LeftSource = nullptr;
        qv::GameObject* LeftSourceInner = nullptr;
        qv::GameObject* LeftCone = nullptr;
        qv::GameObject* LeftConeInner = nullptr;
        qv::GameObject* LeftConeOuter = nullptr;
        qv::GameObject* RightSource = nullptr;
        qv::GameObject* RightSourceInner = nullptr;
        qv::GameObject* RightCone = nullptr;
        qv::GameObject* RightConeInner = nullptr;
        qv::GameObject* RightConeOuter = nullptr;
        qv::GameObject* Glow = nullptr;
        qv::GameObject* Twirl = nullptr;
        qv::GameObject* Particles = nullptr;
        qv::GameObject* LeftExplosion = nullptr;
        qv::GameObject* RightExplosion = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetDistance(float distance);
    void SetProgress(float progress);
    /// The per-frame motion: turns are degrees a frame; the pulse follows the scaled game clock.
    void Animate(const AttackEffectSettings& settings, qv::Vec3 cameraPosition);
    /// The X and Y scale of the container: the beam's thickness, 0 hidden.
    void SetScale(float scale);
    void PlayLeftExplosion() { _leftExplosion.Play(); }
    void PlayRightExplosion() { _rightExplosion.Play(); }

    float Distance() const { return _distance; }
    float Progress() const { return _progress; }
    qv::GameObject* Container() const { return _container.Get(); }
    /// World position where the halves meet.
    qv::Vec3 MeetingPoint() const;

private:
    qv::Handle<qv::GameObject> _container, _leftSource, _leftSourceInner, _leftCone, _leftConeInner, _leftConeOuter;
    qv::Handle<qv::GameObject> _rightSource, _rightSourceInner, _rightCone, _rightConeInner, _rightConeOuter;
    qv::Handle<qv::GameObject> _glow, _twirl, _particles;
    ParticleEffect _leftExplosion, _rightExplosion;
    float _distance = 0;
    float _progress = 0;
};

}  // namespace Game
