/*
 * Turns the hat's container every frame and reports contacts of the hero, ignoring other colliders
 * by their tag.
 */
#include "game/features/skinteasing/SkinTeasingView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/foundation/datatypes/Tags.h"

namespace Game {

void SkinTeasingView::SetParts(qv::GameObject* container, qv::Collider* trigger) {
    _container = container;
    _trigger = trigger;
}

void SkinTeasingView::OnTriggerEnter(qv::Collider& self, qv::Collider& other) {
    // With no trigger set, contacts of whichever collider reports here count.
    if (_trigger && &self != _trigger.Get()) return;
    if (other.Owner().Tag() == Tags::Hero) TriggerEnter.Invoke();
}

void SkinTeasingView::Update() {
    // Scaled by frame time: 70 degrees a second over 0.02 seconds turns it 1.4 degrees.
    if (qv::GameObject* container = _container.Get()) container->Rotate({0, SpinSpeed * qv::Time::Delta(), 0});
}

}  // namespace Game
