/*
 * Lays the beam's parts out along local z from two stored numbers, the distance and the progress.
 * SetDistance moves the right end, while SetProgress stretches the cones and places the knot with
 * the distance stored at that moment, so a new distance reaches them at the next SetProgress. The
 * parts are held as handles and tested before use, so one that is missing is skipped.
 */
#include "game/gameplay/bigboss/AttackEffectView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/foundation/settings/AttackEffectSettings.h"

#include <cmath>

namespace Game {

namespace {

void SetLocalZ(qv::GameObject* object, float z) {
    if (!object) return;
    qv::Vec3 p = object->LocalPosition();
    p.z = z;
    object->SetLocalPosition(p);
}

void SetScaleZ(qv::GameObject* object, float z) {
    if (!object) return;
    qv::Vec3 s = object->LocalScale();
    s.z = z;
    object->SetLocalScale(s);
}

void TurnZ(qv::GameObject* object, float degrees) {
    if (object) object->Rotate({0, 0, degrees});
}

}  // namespace

void AttackEffectView::SetParts(const Parts& parts) {
    _container = parts.Container;
    _leftSource = parts.LeftSource;
    _leftSourceInner = parts.LeftSourceInner;
    _leftCone = parts.LeftCone;
    _leftConeInner = parts.LeftConeInner;
    _leftConeOuter = parts.LeftConeOuter;
    _rightSource = parts.RightSource;
    _rightSourceInner = parts.RightSourceInner;
    _rightCone = parts.RightCone;
    _rightConeInner = parts.RightConeInner;
    _rightConeOuter = parts.RightConeOuter;
    _glow = parts.Glow;
    _twirl = parts.Twirl;
    _particles = parts.Particles;
    _leftExplosion = ParticleEffect{parts.LeftExplosion, 60};
    _rightExplosion = ParticleEffect{parts.RightExplosion, 60};
}

void AttackEffectView::SetDistance(float distance) {
    _distance = distance;
    SetLocalZ(_rightSource.Get(), distance);
    SetLocalZ(_rightCone.Get(), distance);
}

void AttackEffectView::SetProgress(float progress) {
    _progress = progress;
    // At distance 20 and progress 0.25 the knot sits at z 4.99, a hair to the companion's side of
    // the meeting point.
    const float z = _distance * progress - CenterOffset;
    for (qv::GameObject* part : {_glow.Get(), _twirl.Get(), _particles.Get()}) SetLocalZ(part, z);
    // For the same numbers the scales are 0.5 and -1.5: cones of 5 and 15 units that meet at z 5,
    // the right one reaching back from z 20.
    SetScaleZ(_leftCone.Get(), progress * _distance / ConeSize);
    SetScaleZ(_rightCone.Get(), (1 - progress) * _distance / -ConeSize);
}

void AttackEffectView::Animate(const AttackEffectSettings& settings, qv::Vec3 cameraPosition) {
    TurnZ(_leftConeInner.Get(), settings.InnerRotationSpeed);
    TurnZ(_rightConeInner.Get(), settings.InnerRotationSpeed);
    TurnZ(_leftConeOuter.Get(), settings.OuterRotationSpeed);
    TurnZ(_rightConeOuter.Get(), settings.OuterRotationSpeed);
    TurnZ(_glow.Get(), settings.GlowRotationSpeed);
    TurnZ(_twirl.Get(), settings.TwirlRotationSpeed);
    for (qv::GameObject* source : {_leftSource.Get(), _rightSource.Get()})
        if (source) source->LookAt(cameraPosition);
    const double t = qv::Time::Now();
    // A scale of 1 with an amplitude of 0.2 swings between 0.8 and 1.2. The sine's argument stays
    // in double, so a clock that has run for long keeps its precision.
    const float pulse = settings.SourcePulseScale +
                        settings.SourcePulseAmplitude * static_cast<float>(std::sin(t * static_cast<double>(settings.SourcePulseSpeed)));
    for (qv::GameObject* inner : {_leftSourceInner.Get(), _rightSourceInner.Get()})
        if (inner) inner->SetLocalScale(qv::Vec3(pulse));
}

void AttackEffectView::SetScale(float scale) {
    if (qv::GameObject* container = _container.Get()) {
        // The z scale is kept, since the distance between the two ends lies along it.
        const qv::Vec3 s = container->LocalScale();
        container->SetLocalScale({scale, scale, s.z});
    }
}

qv::Vec3 AttackEffectView::MeetingPoint() const {
    // The glow gives the point as drawn, CenterOffset included; the fallback works from the stored
    // numbers and leaves that offset out.
    if (qv::GameObject* glow = _glow.Get()) return glow->Position();
    return Owner().Position() + Owner().Rotation() * qv::Vec3(0, 0, _distance * _progress);
}

}  // namespace Game
