/*
 * Runs a tree of controllers that share one context, covering attachment, initialisation, events,
 * frame steps, routines and disposal. Child and update lists are snapshots that get replaced
 * instead of edited, so a list taken earlier stays intact while callbacks attach or remove
 * controllers. Events follow the child list, sorted by priority, whereas siblings are updated in
 * attachment order. A controller needs a context before it can create children, reach the
 * container or start routines, and attaching it to a parent supplies one. Disposal starts at a
 * controller, passes down through its children and then returns the controller to the container.
 */
#include "framework/core/Controller.h"

#include "engine/core/Log.h"
#include "framework/core/ContextBase.h"

#include <algorithm>
#include <stdexcept>

namespace Zelmo {

namespace {
// Incremented before use, so the first controller gets id 1; routine ids are incremented after use
// and start at 0.
int gLastUsedId = 0;
int gLastRoutineId = 0;

// One shared empty list per element type, so a new controller allocates no lists and its list
// pointers can be dereferenced without a null check.
template <class E>
detail::SnapshotList<E> Empty() {
    static const detail::SnapshotList<E> empty = std::make_shared<const std::vector<E>>();
    return empty;
}

// Copies the list, extends the copy and swaps the pointer; whoever holds the old snapshot does not
// see the new entry.
template <class E>
void Append(detail::SnapshotList<E>& list, E entry) {
    auto next = std::make_shared<std::vector<E>>(*list);
    next->push_back(entry);
    list = std::move(next);
}

template <class E>
void Erase(detail::SnapshotList<E>& list, const E& entry) {
    // An absent entry leaves the current snapshot in place, without a copy.
    if (std::find(list->begin(), list->end(), entry) == list->end()) return;
    auto next = std::make_shared<std::vector<E>>(*list);
    next->erase(std::find(next->begin(), next->end(), entry));
    list = std::move(next);
}

/// Runs a routine to its end, then tells the controller (if it is still alive) that it finished.
qv::Routine TrackedRoutine(std::shared_ptr<qv::Routine> routine, std::weak_ptr<const void> life, Controller* owner,
                           std::shared_ptr<ZelmoRoutine> handle) {
    co_await *routine;
    // The owner is a raw pointer, so the life token must be tested before it is used. A handle
    // that is already finished was stopped elsewhere and needs no second stop.
    if (!life.expired() && !handle->IsFinished()) owner->StopRoutine(handle);
}

qv::Routine WaitThenCall(float delay, bool unscaled, std::function<void()> action) {
    if (unscaled) co_await qv::RealSeconds(delay);
    else co_await qv::Seconds(delay);
    action();
}

qv::Routine NextFrameThenCall(std::function<void()> action) {
    co_await qv::NextTick();
    action();
}

}  // namespace

ZelmoRoutine::ZelmoRoutine() : _id(gLastRoutineId++) {}
// Call it only while no controller tracks a routine: ids are the keys of _routines, and emplace
// does not store a handle whose id is still taken.
void ZelmoRoutine::ResetIds() { gLastRoutineId = 0; }

Controller::Controller()
    : _id(++gLastUsedId),
      _children(Empty<ControllerPtr>()),
      _updatable(Empty<IUpdatable*>()),
      _lateUpdatable(Empty<ILateUpdatable*>()),
      _fixedUpdatable(Empty<IFixedUpdatable*>()) {}

Controller::~Controller() = default;

void Controller::ResetIds() { gLastUsedId = 0; }

// Worked out on first use and then cached. During construction typeid(*this) names the class being
// constructed, so a call from a base constructor would cache the base's name for good.
const std::string& Controller::ClassName() const {
    if (_className.empty()) _className = ShortTypeName(typeid(*this));
    return _className;
}

// --- tree ---

void Controller::SetContext(ContextBase& context) {
    // A second assignment throws even for the same context, which is why AddController calls this
    // only when none is set.
    if (_context) throw ZelmoException(*this, "Context is already assigned!");
    _context = &context;
}

void Controller::AddController(Controller& controller, int index) {
    // The tree shares ownership of its children, so a controller not held by a shared_ptr, such as
    // one on the stack, is refused. The local pointer also keeps the controller alive while it
    // changes parents.
    ControllerPtr child = controller.weak_from_this().lock();
    if (!child) throw std::logic_error("[" + controller.ClassName() + "] was not made by a container and cannot be attached.");
    if (!controller._context) controller.SetContext(*_context);
    else if (controller._context != _context) throw std::logic_error("Can't add controller with different context.");
    // Leaving the old parent first keeps a controller out of two trees at once. Moving it within
    // the same parent takes this path as well.
    if (controller._parent) controller._parent->RemoveController(controller);
    controller._parent = this;
    // Runs before the child enters the lists, so an event dispatched from its OnInitialized does
    // not reach it through this parent. Under a parent that is not initialised yet, the child
    // waits for the parent's Initialize.
    if (_isInitialized && !controller._isInitialized) controller.Initialize();
    std::vector<ControllerPtr> next(*_children);
    // With three children, index 1 inserts in second place, while -1 or 3 appends. The sort that
    // follows means the index only decides the order among children of equal priority.
    if (index < 0 || static_cast<size_t>(index) >= next.size()) next.push_back(child);
    else next.insert(next.begin() + index, child);
    SortChildren(std::move(next));
    // The update lists ignore both index and priority: a new entry goes to the end.
    if (auto* u = dynamic_cast<IUpdatable*>(&controller)) Append(_updatable, u);
    if (auto* u = dynamic_cast<ILateUpdatable*>(&controller)) Append(_lateUpdatable, u);
    if (auto* u = dynamic_cast<IFixedUpdatable*>(&controller)) Append(_fixedUpdatable, u);
}

namespace {
// One counter for all controllers, raised whenever a child list is replaced. A changed value can
// also come from a list rebuilt with the same content.
uint64_t g_treeVersion = 0;
}  // namespace

uint64_t Controller::TreeVersion() { return g_treeVersion; }

void Controller::SortChildren(std::vector<ControllerPtr> children) {
    ++g_treeVersion;
    // Lower priority values come first and the sort must be stable to keep equal ones in place:
    // values 1, 0, 1 become 0, 1, 1, with the two 1s in their former order.
    std::stable_sort(children.begin(), children.end(), [](const ControllerPtr& a, const ControllerPtr& b) {
        return static_cast<int>(a->_eventsPriority) < static_cast<int>(b->_eventsPriority);
    });
    _children = std::make_shared<const std::vector<ControllerPtr>>(std::move(children));
}

void Controller::RemoveController(Controller& controller, bool dispose) {
    ControllerPtr keep = controller.weak_from_this().lock();  // may be its last owner
    std::vector<ControllerPtr> next(*_children);
    auto found = std::find_if(next.begin(), next.end(), [&](const ControllerPtr& c) { return c.get() == &controller; });
    if (found != next.end()) next.erase(found);
    SortChildren(std::move(next));
    // Cleared before the optional Dispose, whose own RemoveFromParentController then finds no
    // parent and does nothing. A controller attached elsewhere keeps its link.
    if (controller._parent == this) controller._parent = nullptr;
    if (auto* u = dynamic_cast<IUpdatable*>(&controller)) Erase(_updatable, u);
    if (auto* u = dynamic_cast<ILateUpdatable*>(&controller)) Erase(_lateUpdatable, u);
    if (auto* u = dynamic_cast<IFixedUpdatable*>(&controller)) Erase(_fixedUpdatable, u);
    if (dispose) controller.Dispose();
}

void Controller::RemoveFromParentController(bool dispose) {
    if (_parent) _parent->RemoveController(*this, dispose);
}

void Controller::RemoveAllControllers(bool dispose) {
    // The old snapshot keeps the children alive through the loop, while the members are emptied
    // first, so a child's disposal hook already finds this controller without children.
    auto children = _children;
    _children = Empty<ControllerPtr>();
    ++g_treeVersion;
    _updatable = Empty<IUpdatable*>();
    _lateUpdatable = Empty<ILateUpdatable*>();
    _fixedUpdatable = Empty<IFixedUpdatable*>();
    for (const ControllerPtr& child : *children) {
        child->_parent = nullptr;
        if (dispose) child->Dispose();
    }
}

// A child is resolved from this controller's container and takes over its context, so a
// constructor is too early to create children.
void Controller::CheckCanCreate(const std::type_info& type) const {
    if (!_context)
        throw std::logic_error("Can't create child controllers for " + ShortTypeName(type) + " before initialization.");
}

Controller& Controller::CreateController(const std::type_info& type) {
    CheckCanCreate(type);
    ResolvedInstance r = Container().GetInstance(type);
    if (!r.AsController) throw std::logic_error("Type " + ShortTypeName(type) + " is not Controller.");
    // Keep the resolution's ownership: shared_from_this works only for controllers the container made.
    Controller& controller = *r.AsController;
    AddController(controller);
    return controller;
}

MvcContainer& Controller::Container() const { return RequireContext("reach the container").Container(); }

ContextBase& Controller::RequireContext(const char* what) const {
    if (!_context) throw std::logic_error("[" + ClassName() + "] needs a context to " + what);
    return *_context;
}

IEventDispatcher& Controller::Dispatcher() const { return RequireContext("dispatch events"); }

// --- state ---

void Controller::Initialize() {
    if (_isInitialized) return;
    OnInitialized();
    if (_isActive) OnEnabled();
    Initialized.Invoke();
    // Set after the hooks, so children attached inside OnInitialized or OnEnabled are not
    // initialised by AddController. The walk below does it, once their parent is ready.
    _isInitialized = true;
    detail::WalkSnapshots<ControllerPtr>([this]() -> const detail::SnapshotList<ControllerPtr>& { return _children; },
                                         [](const ControllerPtr& child) { child->Initialize(); });
}

// Only this controller's hook runs; its children get no call, though events and frame walks stop
// at an inactive parent.
void Controller::SetActive(bool value) {
    if (value == _isActive) return;
    if (value) OnEnabled();
    else OnDisabled();
    // Changes after the hook, so _isActive still holds the old value inside it. A SetActive(false)
    // from within OnEnabled therefore returns early, and the controller ends up active.
    _isActive = value;
}

void Controller::SetEventsPriority(ControllerEventPriority priority) {
    _eventsPriority = priority;
    // Only the event order among siblings changes, not their update order. Without a parent, the
    // value takes effect when the controller is attached.
    if (_parent) _parent->SortChildren(std::vector<ControllerPtr>(*_parent->_children));
}

void Controller::Dispose() {
    if (_isDisposed) {
        LogWarning("Controller is already disposed.");
        return;
    }
    // Leaving the parent may drop the last other owner, so this pointer keeps the object alive to
    // the end of the method.
    ControllerPtr keep = weak_from_this().lock();
    // Runs first, while the routines, listeners, parent and children are still in place for the
    // hook to use.
    OnDispose();
    StopAllRoutines();
    RemoveFromParentController(false);
    RemoveAllEvents();
    auto children = _children;
    _children = Empty<ControllerPtr>();
    ++g_treeVersion;
    _updatable = Empty<IUpdatable*>();
    _lateUpdatable = Empty<ILateUpdatable*>();
    _fixedUpdatable = Empty<IFixedUpdatable*>();
    for (const ControllerPtr& child : *children) {
        child->_parent = nullptr;
        child->Dispose();
    }
    // The context makes the root itself, so the container has nothing to release for it. The
    // release is also skipped once the container has been disposed.
    if (!dynamic_cast<InternalRootController*>(this) && _context && !_context->IsContainerDisposed())
        Container().ReleaseInstance(*this);
    _isDisposed = true;
}

void Controller::ApplicationQuit() {
    OnApplicationQuit();
    detail::WalkSnapshots<ControllerPtr>([this]() -> const detail::SnapshotList<ControllerPtr>& { return _children; },
                                         [](const ControllerPtr& c) { c->ApplicationQuit(); });
}
void Controller::ApplicationPause() {
    OnApplicationPause();
    detail::WalkSnapshots<ControllerPtr>([this]() -> const detail::SnapshotList<ControllerPtr>& { return _children; },
                                         [](const ControllerPtr& c) { c->ApplicationPause(); });
}
void Controller::ApplicationResume() {
    OnApplicationResume();
    detail::WalkSnapshots<ControllerPtr>([this]() -> const detail::SnapshotList<ControllerPtr>& { return _children; },
                                         [](const ControllerPtr& c) { c->ApplicationResume(); });
}

// --- events ---

void Controller::DispatchEvent(const ZelmoEvent<>& event) { Dispatcher().DispatchEvent(event); }

void Controller::Walk(const EventDelivery& delivery) {
    // An inactive controller withholds the event from its whole subtree. Otherwise its own
    // listeners hear it before its children do.
    if (!_isActive) return;
    delivery.Receive(_eventBus, delivery);
    if (_children->empty()) return;
    detail::WalkSnapshots<ControllerPtr>([this]() -> const detail::SnapshotList<ControllerPtr>& { return _children; },
                                         [&](const ControllerPtr& child) { child->Walk(delivery); });
}

namespace {
qv::Routine DispatchLater(float delay, qv::Handle<ContextBase> context, const ZelmoEvent<>* event) {
    co_await qv::RealSeconds(delay);
    // The context may be destroyed during the delay, so it is held by a handle and tested here.
    if (context) context->DispatchEvent(*event);
}
}  // namespace

void Controller::DispatchEventWithDelay(float delay, const ZelmoEvent<>& event) {
    ContextBase& context = RequireContext("dispatch events");
    // Only the event's address is kept, so the event object must outlive the delay. The routine is
    // not tracked, so disposing this controller does not cancel the dispatch.
    context.Owner().StartRoutine(DispatchLater(delay, qv::Handle<ContextBase>(&context), &event));
}

// --- frame walks: a controller updates its updatable children, then descends into those with children ---

void Controller::WalkFrame(float delta) {
    if (!_isActive) return;
    // One level is finished before the next: with A and B under the root and C under A, all
    // updatable, the order is A, B, C. The controller on which the walk starts is not updated
    // itself.
    detail::WalkSnapshots<IUpdatable*>([this]() -> const detail::SnapshotList<IUpdatable*>& { return _updatable; }, [&](IUpdatable* u) {
        // Tested when its turn comes, so a controller switched off by an earlier sibling is
        // skipped in the same frame.
        if (u->IsActive()) u->Update(delta);
    });
    detail::WalkSnapshots<ControllerPtr>([this]() -> const detail::SnapshotList<ControllerPtr>& { return _children; }, [&](const ControllerPtr& child) {
        // A childless controller had its update in the loop above, so there is nothing to descend
        // for.
        if (!child->_children->empty()) child->WalkFrame(delta);
    });
}

void Controller::WalkLate(float delta) {
    if (!_isActive) return;
    detail::WalkSnapshots<ILateUpdatable*>([this]() -> const detail::SnapshotList<ILateUpdatable*>& { return _lateUpdatable; }, [&](ILateUpdatable* u) {
        if (u->IsActive()) u->UpdateLate(delta);
    });
    detail::WalkSnapshots<ControllerPtr>([this]() -> const detail::SnapshotList<ControllerPtr>& { return _children; }, [&](const ControllerPtr& child) {
        if (!child->_children->empty()) child->WalkLate(delta);
    });
}

void Controller::WalkFixed() {
    if (!_isActive) return;
    detail::WalkSnapshots<IFixedUpdatable*>([this]() -> const detail::SnapshotList<IFixedUpdatable*>& { return _fixedUpdatable; }, [&](IFixedUpdatable* u) {
        if (u->IsActive()) u->UpdateFixed();
    });
    detail::WalkSnapshots<ControllerPtr>([this]() -> const detail::SnapshotList<ControllerPtr>& { return _children; }, [&](const ControllerPtr& child) {
        if (!child->_children->empty()) child->WalkFixed();
    });
}

// --- routines ---

std::shared_ptr<ZelmoRoutine> Controller::StartRoutine(qv::Routine routine) {
    ContextBase& context = RequireContext("start routines");
    auto handle = std::make_shared<ZelmoRoutine>();
    handle->_enumerator = std::make_shared<qv::Routine>(std::move(routine));
    // Registered before the engine starts it, because the first step may already run the routine
    // to its end, and StopRoutine must then find the entry to remove.
    _routines.emplace(handle->Id(), handle);
    qv::RoutineHandle engine = context.Owner().StartRoutine(TrackedRoutine(handle->_enumerator, LifeToken(), this, handle));
    // The routine may have ended within its first step; then it has already been forgotten.
    if (!handle->IsFinished()) {
        if (engine.IsRunning()) handle->_engineHandle = engine;
        else StopRoutine(handle);  // the context's object is inactive: nothing runs
    }
    return handle;
}

void Controller::StopRoutine(const std::shared_ptr<ZelmoRoutine>& routine) {
    if (!routine) return;
    // Copied out before the handle is disposed, so the engine's routine can still be stopped
    // afterwards.
    qv::RoutineHandle engine = routine->_engineHandle;
    _routines.erase(routine->Id());
    routine->Dispose();
    engine.Stop();
}

void Controller::StopAllRoutines() {
    // The map is emptied before anything is stopped, so a StopRoutine call made during the
    // clean-up cannot invalidate the loop.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& [id, routine] : routines) {
        qv::RoutineHandle engine = routine->_engineHandle;
        routine->Dispose();
        engine.Stop();
    }
}

// Tracked like any routine started here: disposing the controller cancels a call that is still
// waiting.
std::shared_ptr<ZelmoRoutine> Controller::DelayedCall(float delay, std::function<void()> action) {
    return StartRoutine(WaitThenCall(delay, false, std::move(action)));
}

std::shared_ptr<ZelmoRoutine> Controller::DelayedCallUnscaled(float delay, std::function<void()> action) {
    return StartRoutine(WaitThenCall(delay, true, std::move(action)));
}

// Not entered in _routines, so the call still comes after this controller is disposed; the action
// must not rely on the controller being alive. The same holds for NextFrameCall.
void Controller::StartUntracked(float delay, bool unscaled, std::function<void()> action) {
    RequireContext("start routines").Owner().StartRoutine(WaitThenCall(delay, unscaled, std::move(action)));
}

void Controller::NextFrameCall(std::function<void()> action) {
    RequireContext("start routines").Owner().StartRoutine(NextFrameThenCall(std::move(action)));
}

// --- scenes ---

void Controller::LoadScene(std::string name, qv::World::SceneBuilder builder, std::function<void()> completed) {
    // Contexts found in the scene become children of this controller's context, so they are not
    // tied to the controller's own lifetime.
    RequireContext("load scenes").LoadScene(std::move(name), std::move(builder), std::move(completed));
}

qv::Routine Controller::UnloadSceneAsync(std::string name) { return RequireContext("unload scenes").UnloadSceneAsync(std::move(name)); }

// --- logging ---

void Controller::LogInfo(std::string_view message) const { qv::Log::Info("[{}] {}", ClassName(), message); }
void Controller::LogWarning(std::string_view message) const {
    qv::Log::Warning("<color=yellow>[{}] {}</color>", ClassName(), message);
}
void Controller::LogError(std::string_view message) const {
    qv::Log::Error("<color=red>[{}] {}</color>", ClassName(), message);
}

}  // namespace Zelmo
