#pragma once
// A heal gate: the hero only passes through it, and the squad heals.
//
//     gate.Passed.AddListener({this, &HealGateController::OnGatePassed});
//
// Passed is raised once for each entry of an object tagged "Hero" into the gate's field.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/SceneComponents.h"

namespace Game {

class HealGateView final : public qv::Component {
public:
    Zelmo::Signal<> Passed;

    /// Wiring, done once by the template's builder.
    void SetFieldTrigger(TriggerComponent* field) { _fieldTrigger = field; }
    void SetTransform(qv::Vec3 position, qv::Quat rotation);

protected:
    void OnCreate() override;

private:
    void OnFieldTriggerEnter(qv::GameObject* other);

    qv::Handle<TriggerComponent> _fieldTrigger;
};

}  // namespace Game
