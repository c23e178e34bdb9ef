#pragma once
// A template of a scene object: a builder function that makes one copy and returns its T component.
//
//     Zelmo::Template<GemView> gem{"Gem", BuildGem};   // GemView& BuildGem(qv::Scene&, qv::GameObject* parent)
//
// Copying a template is calling it. A null parent builds at the top level of the given scene.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>

namespace Zelmo {

template <class T>
struct Template {
    std::string Name;
    std::function<T&(qv::Scene& scene, qv::GameObject* parent)> Build;
};

}  // namespace Zelmo
