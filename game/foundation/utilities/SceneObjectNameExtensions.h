#pragma once
// Copies of templates are named "Gem_3"; views that look themselves up by name want "Gem".
#include "engine/scene/GameObject.h"

#include <string>

namespace Game::SceneObjectNameExtensions {

/// Cuts the name before its first underscore, unless that underscore leads the name ("_Gem" stays).
inline void FixName(qv::GameObject& object) {
    const std::string& name = object.Name();
    const size_t underscore = name.find('_');
    if (underscore != std::string::npos && underscore > 0) object.SetName(name.substr(0, underscore));
}

}  // namespace Game::SceneObjectNameExtensions
