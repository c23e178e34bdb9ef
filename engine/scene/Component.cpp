#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <unordered_map>

namespace qv {

namespace {
// Hooks run user code: an exception ends that one callback, is logged, and the game goes on.
template <class F>
void Guarded(const char* hook, const Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{} of a component on '{}' threw: {}", hook, c.Owner().Name(), e.what());
    }
}
}  // namespace

namespace detail {
int ComponentClassIndex(const std::type_info& type) {
    // By the type information's address, not its name: classes of one name in two files' unnamed namespaces
    // are different classes. A class whose information two libraries each carry gets two numbers, which
    // costs only a second cast.
    static std::unordered_map<const std::type_info*, int> numbers;
    return numbers.try_emplace(&type, static_cast<int>(numbers.size())).first->second;
}
}  // namespace detail

Component::~Component() = default;

bool Component::IsActiveAndEnabled() const { return _enabled && _owner && _owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_owner || !_owner->ActiveInHierarchy()) return;
    if (enabled) {
        Activate();
    } else if (_live) {
        _live = false;
        _owner->GetWorld().Unregister(*this);
        Guarded("OnDisable", *this, [&] { OnDisable(); });
    }
}

void Component::Activate() {
    if (!_created) {
        _created = true;
        Guarded("OnCreate", *this, [&] { OnCreate(); });
        // OnCreate may have deactivated the object or disabled this component.
        if (!_owner->ActiveInHierarchy()) return;
    }
    if (!_enabled || _live) return;
    _live = true;
    World& world = _owner->GetWorld();
    world.Register(*this);
    if (!_started) world.QueueStart(*this);
    Guarded("OnEnable", *this, [&] { OnEnable(); });
}

void Component::Deactivate() {
    if (!_live) return;
    _live = false;
    _owner->GetWorld().Unregister(*this);
    Guarded("OnDisable", *this, [&] { OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) { return _owner->StartRoutine(std::move(routine)); }

}  // namespace qv
