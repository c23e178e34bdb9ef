#pragma once
// A scene: a named set of root objects, loaded into a world.
//
// Roots are active in the hierarchy only while the scene is activated. A scene loaded with its
// activation held (see World::LoadScene) is built but stays inactive until activation is allowed.
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

class World;

class Scene {
public:
    Scene(World& world, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    World& GetWorld() const { return _world; }
    bool IsActivated() const { return _activated; }

    /// A new object, active, at the root of this scene or under `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    size_t RootCount() const { return _roots.size(); }
    GameObject& Root(size_t i) const { return *_roots.at(i); }
    /// The first root whose name matches the first path element, then down the path.
    GameObject* Find(std::string_view path) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto& root : _roots)
            if (auto* c = root->GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }

private:
    friend class World;
    friend class GameObject;

    void SetActivated(bool activated);
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    void AddRoot(std::unique_ptr<GameObject> object);

    World& _world;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _activated = false;
};

}  // namespace qv
