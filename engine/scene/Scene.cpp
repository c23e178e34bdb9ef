/*
 * Owns the root objects of a scene and keeps their activation in step with the scene's own flag.
 * New objects go under a parent or into the root list, and World takes roots out through TakeRoot
 * to free them.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace qv {

Scene::Scene(World& world, std::string name) : _world(world), _name(std::move(name)) {}

Scene::~Scene() {
    while (!_roots.empty()) _roots.pop_back();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& o = *owned;
    if (parent) {
        o._scene = parent->_scene;
        o._parent = parent;
        parent->_children.push_back(std::move(owned));
        o.PropagateActivation(parent->ActiveInHierarchy());
    } else {
        _roots.push_back(std::move(owned));
        o.PropagateActivation(_activated);
    }
    return o;
}

// For "A/B" the head is "A" and "B" is searched below it; if that fails, the next root named "A"
// is tried.
GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : _roots) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        if (auto* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::SetActivated(bool activated) {
    if (_activated == activated) return;
    _activated = activated;
    // Walks a snapshot of handles, so a root freed or added during propagation cannot upset the
    // loop.
    std::vector<Handle<GameObject>> roots;
    for (auto& r : _roots) roots.emplace_back(r.get());
    for (auto& h : roots)
        if (auto* r = h.Get()) r->PropagateActivation(_activated);
}

// The object must be a root of this scene.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& p) { return p.get() == &object; });
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->_scene = this;
    _roots.push_back(std::move(object));
}

}  // namespace qv
