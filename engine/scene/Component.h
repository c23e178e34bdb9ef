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
};

}  // namespace qv
