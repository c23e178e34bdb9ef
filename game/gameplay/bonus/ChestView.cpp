#include "game/gameplay/bonus/ChestView.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"

namespace Game {

void ChestView::SetParts(Parts parts) {
    _openAnimation = parts.OpenAnimation;
    _openFX = parts.OpenFX;
    _gemsFountainFX = parts.GemsFountainFX;
    _fireworks = std::move(parts.Fireworks);
}

void ChestView::SetPose(qv::Vec3 position, qv::Quat rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
}

void ChestView::SetVisible(bool visible) { Owner().SetActive(visible); }

bool ChestView::IsVisible() const { return Owner().ActiveSelf(); }

void ChestView::ResetState() {
    Owner().StopAllRoutines();
    _opening = false;
    if (Zelmo::Tween* open = _openAnimation.Get()) open->RewindToStart();
    _openFX.Stop();
    _gemsFountainFX.Stop();
    for (ParticleEffect& rocket : _fireworks) rocket.Stop();
    // Particles still out from the last opening would hang over the closed chest.
    for (qv::ParticleEmitter* emitter : Owner().GetComponentsInChildren<qv::ParticleEmitter>(true)) emitter->Clear();
}

void ChestView::PlayOpenAnimation() {
    _gemsFountainFX.Play();
    _openFX.Play();
    _opening = true;
    if (Zelmo::Tween* open = _openAnimation.Get()) StartRoutine(open->AnimationRoutine([this] { _opening = false; }));
    StartRoutine(EndFountain(this));
}

qv::Routine ChestView::EndFountain(ChestView* self) {
    // The gems pour out while the win is shown, then the chest is empty.
    co_await qv::RealSeconds(kFountainSeconds);
    self->_gemsFountainFX.Stop();
}

}  // namespace Game
