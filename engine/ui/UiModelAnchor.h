#pragma once
// Places a 3D object (a model, a particle effect) at an interface element, on the interface plane.
//
//     auto& slot = avatarFrame.AddComponent<ui::UiModelAnchor>();
//     slot.SetTarget(&monsterModel);          // any GameObject drawn by the 3D renderer
//     slot.SetScale(300);                     // a 1 m model spans 300 canvas units
//
// Each late phase, after layout, the target's world position becomes the element's pivot on the plane (pushed
// back by Depth() metres), its rotation the camera's times LocalRotation(), and its scale the plane's metres per
// canvas unit times Scale(). The renderer draws it with the world, and the UiDrawList records where in the
// interface's order it belongs (UiDrawList::models), so interface drawn later covers it.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace qv::ui {

class UiModelAnchor : public Component {
public:
    void SetTarget(GameObject* target) { _target = target; }
    GameObject* Target() const { return _target.Get(); }
    /// Canvas units one model metre spans (a 1 m monster in a 300-unit frame: 300).
    void SetScale(float canvasUnitsPerMetre) { _scale = canvasUnitsPerMetre; }
    float Scale() const { return _scale; }
    /// Metres behind the plane, so that a model's front does not poke through the camera's near plane.
    void SetDepth(float metres) { _depth = metres; }
    float Depth() const { return _depth; }
    void SetLocalRotation(Quat rotation) { _rotation = rotation; }
    /// Moves the target now (UiSystem calls it after layout).
    void Place();

private:
    Handle<GameObject> _target;
    float _scale = 100;
    float _depth = 0;
    Quat _rotation{1, 0, 0, 0};
};

}  // namespace qv::ui
