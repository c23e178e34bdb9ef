#pragma once
// A scene object: a name, a pose, children and components.
//
//     auto& hero = world.CreateObject("Hero");
//     hero.SetPosition({0, 0, 5});
//     auto& view = hero.AddComponent<HeroView>();
//     hero.SetActive(false);     // view.OnDisable() runs inside this call
//     hero.Destroy();            // freed at the end of the tick; handles to it read empty after that
//
// An object has one pose: writes to local or world position, rotation or scale are readable at once.
// The object owns its children and components. Search by type is depth first in sibling order and
// matches subclasses.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Scene;
class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const;

    // --- hierarchy ---
    GameObject* Parent() const { return _parent; }
    /// Moves this object under `parent` (null: a root of its scene). Keeps the world pose when asked.
    void SetParent(GameObject* parent, bool keepWorldPose = false);
    size_t ChildCount() const { return _children.size(); }
    GameObject& Child(size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// A descendant by a path of names ("Panel/Button"), or null.
    GameObject* Find(std::string_view path) const;
    /// Creates a child, active, with identity local pose.
    GameObject& CreateChild(std::string name);
    bool IsDescendantOf(const GameObject& ancestor) const;

    // --- activation ---
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Frees the object at the end of the tick; it is deactivated at once.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    // --- pose ---
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    /// Product of the scales up the chain (exact for unrotated chains).
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(Vec3 localDegrees) { SetLocalRotation(_localRotation * EulerToQuat(localDegrees)); }
    void LookAt(Vec3 worldTarget, Vec3 up = kUp);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
    /// Rises whenever this object's or an ancestor's pose changes; lets views cache derived data.
    uint64_t PoseVersion() const;

    // --- components ---
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth first in sibling order, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy && _scene) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (includeInactive || child->_activeSelf)
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t i) const { return *_components.at(i); }
    /// Removes and frees a component at the end of the tick (it is disabled at once).
    void RemoveComponent(Component& component);

    /// Starts a routine owned by this object (see Component::StartRoutine).
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class Scene;
    friend class World;
    friend class Component;

    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool parentActive);
    void MarkPoseDirty();
    void Reparent(GameObject* parent);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeSelf) return;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (auto& child : _children) child->CollectInChildren(out, includeInactive);
    }

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _world{1};
    mutable bool _worldDirty = true;
    mutable uint64_t _poseVersion = 1;
    int _routineCount = 0;
};

}  // namespace qv
