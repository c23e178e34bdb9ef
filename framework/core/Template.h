#pragma once
// A template of a scene object: a builder function that makes one copy and returns its T component.
//
//     Zelmo::Template<GemView> gem{"Gem", BuildGem};   // GemView& BuildGem(qv::Scene&, qv::GameObject* parent)
//
// Copying a template is calling it. A null parent builds at the top level of the given scene.
// In settings a template is written as its name; whoever owns the builders fills Build by that name.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>

namespace Zelmo {

template <class T>
struct Template {
    std::string Name;
    std::function<T&(qv::Scene& scene, qv::GameObject* parent)> Build;

    /// True once a builder is set.
    explicit operator bool() const { return static_cast<bool>(Build); }
    std::string ToRecordText() const { return Name; }
    void FromRecordText(std::string name) {
        Name = std::move(name);
        Build = nullptr;
    }
};

}  // namespace Zelmo
