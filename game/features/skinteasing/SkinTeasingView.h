#pragma once
// The teased hat's stand on the track: a container the hat copy goes into, turning slowly, and a trigger
// that reports the hero running into it.
//
// Lifetime: lives under the level's hat place; its parts are followed by checked handles.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/signals/Signal.h"

namespace Game {

class SkinTeasingView : public qv::Component, public qv::ContactListener {
public:
    void SetParts(qv::GameObject* container, qv::Collider* trigger);

    /// The hero touched the hat.
    Zelmo::Signal<> TriggerEnter;

    qv::GameObject* Container() const { return _container.Get(); }
    /// Degrees a second the hat turns about its vertical axis while it waits.
    float SpinSpeed = 70;

    void OnTriggerEnter(qv::Collider& self, qv::Collider& other) override;

protected:
    void Update() override;

private:
    qv::Handle<qv::GameObject> _container;
    qv::Handle<qv::Collider> _trigger;
};

}  // namespace Game
