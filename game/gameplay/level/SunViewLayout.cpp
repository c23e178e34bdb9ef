/*
 * Builds the sun as two nested objects, heading outside and elevation inside.
 */
#include "engine/render/Sun.h"
#include "game/gameplay/level/SunView.h"

namespace Game {

SunView& BuildSunView(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& outer = scene.CreateObject("Sun", parent);
    qv::GameObject& light = outer.CreateChild("Light");
    light.AddComponent<qv::Sun>();
    light.SetLocalEulerAngles({50, -30, 0});
    SunView& view = outer.AddComponent<SunView>();
    // Without this, SetLocalRotation would turn the outer object, which carries the heading.
    view.SetInnerTransform(light);
    return view;
}

}  // namespace Game
