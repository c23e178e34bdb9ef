/*
 * Narrows the field trigger's enter events to the hero, raises Passed for them, and poses the gate
 * through its owner.
 */
#include "game/gameplay/gates/HealGateView.h"

#include "game/foundation/utilities/SceneObjectNameExtensions.h"

namespace Game {

void HealGateView::OnCreate() {
    SceneObjectNameExtensions::FixName(Owner());
    // The field has to be wired before this runs; nothing subscribes to it later.
    if (TriggerComponent* field = _fieldTrigger.Get()) field->TriggerEnter.AddListener({this, &HealGateView::OnFieldTriggerEnter});
}

void HealGateView::OnFieldTriggerEnter(qv::GameObject* other) {
    if (other && other->Tag() == "Hero") Passed.Invoke();
}

void HealGateView::SetTransform(qv::Vec3 position, qv::Quat rotation) {
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
}

}  // namespace Game
