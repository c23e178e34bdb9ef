/*
 * Makes a 3D object follow an interface element, and leaves it untouched when the target or canvas
 * is missing.
 */
#include "engine/ui/UiModelAnchor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace qv::ui {

void UiModelAnchor::Place() {
    GameObject* target = _target.Get();
    auto* rt = Owner().GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
    if (!target || !canvas) return;
    UiXform x = rt->LocalToCanvas();
    Mat4 view(1);
    if (auto* system = UiSystem::For(Owner().GetWorld())) view = system->Camera().view;
    // The view matrix turns world into camera space, so its inverse gives the camera's rotation in
    // the world.
    Quat cameraRotation = glm::quat_cast(glm::inverse(Mat3(view)));
    Vec3 forward = cameraRotation * kForward;
    target->SetPosition(canvas->CanvasToWorld(x.offset) + forward * _depth);
    target->SetRotation(cameraRotation * _rotation);
    // Uniform, from the x scale alone: 0.01 * 300 * 0.5 gives 1.5.
    target->SetLocalScale(Vec3(canvas->WorldUnitsPerCanvasUnit() * _scale * x.scale.x));
}

}  // namespace qv::ui
