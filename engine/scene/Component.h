#pragma once
// A behaviour attached to a GameObject.
//
// Lifetime: a component is *created* (OnCreate) at its object's first activation in the hierarchy, inside the
// activating call; OnEnable and OnDisable fire at once, also when an ancestor switches; Start comes before
// its first tick. Setters work on a component that was never active. The object owns its components.
//
//     class Spinner : public qv::Component {
//         void Update() override { Owner().Rotate({0, 90 * qv::Time::Delta(), 0}); }
//     };
//     object.AddComponent<Spinner>();
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace qv {

class GameObject;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject& Owner() const { return *_owner; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return _created; }
    /// A small number for the object's class, the same for every object of it; -1 until it is attached.
    int ClassIndex() const { return _classIndex; }

    /// Starts a routine owned by this component's object: it ends when the object is deactivated or destroyed.
    /// Starting one on an inactive object does nothing and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    /// Called once before the component is freed, whether or not it was ever active.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    void Activate();    // object became active in hierarchy
    void Deactivate();  // object became inactive in hierarchy

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;  // OnEnable was called and OnDisable not since
    bool _started = false;
    bool _startQueued = false;
    int _tickIndex = -1;  // place in the world's list of live components
    int _classIndex = -1;
};

namespace detail {
/// The class number of a component's dynamic type; the first object of a class draws the next one.
int ComponentClassIndex(const std::type_info& type);
}  // namespace detail

/// `dynamic_cast<T*>(component)`, remembered by class: the cast itself runs once for each class and T. A cast
/// that fails compares class names as strings at every level of the hierarchy, and searches by type fail on
/// most components they meet. The tables belong to the main thread, as the scene does.
template <class T, class C>
    requires std::is_base_of_v<Component, std::remove_const_t<C>>
T* ComponentCast(C* component) {
    if (!component) return nullptr;
    const int index = component->ClassIndex();
    if (index < 0) return dynamic_cast<T*>(component);
    // For one dynamic type the T inside it always lies at the same distance from its Component.
    struct Known {
        int8_t state = 0;  // 0: not yet asked, 1: a T, -1: not a T
        std::ptrdiff_t offset = 0;
    };
    static std::vector<Known> table;
    if (static_cast<size_t>(index) >= table.size()) table.resize(static_cast<size_t>(index) + 1);
    Known& known = table[static_cast<size_t>(index)];
    using Bytes = std::conditional_t<std::is_const_v<C>, const std::byte, std::byte>;
    if (known.state == 1) return reinterpret_cast<T*>(reinterpret_cast<Bytes*>(component) + known.offset);
    if (known.state == -1) return nullptr;
    T* cast = dynamic_cast<T*>(component);
    known.state = cast ? 1 : -1;
    if (cast) known.offset = reinterpret_cast<const std::byte*>(cast) - reinterpret_cast<const std::byte*>(component);
    return cast;
}

}  // namespace qv
