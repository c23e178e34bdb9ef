#pragma once
// Controllers: the units of game logic, nodes of one context's controller tree.
//
//     class HealGateController : public Zelmo::Controller {
//     public:
//         explicit HealGateController(GateSettings& settings) : _settings(settings) {
//             AddListener(LevelEvents::Loaded, {this, &HealGateController::Subscribe});
//         }
//     protected:
//         void OnInitialized() override { _hud = &CreateController<GateHudController>(); }
//     ...
//     };
//
// Lifetime: the container builds a controller (detached, active, not initialised); attaching it to a tree
// gives it its context, and it is initialised with its parent (OnInitialized, OnEnabled, Initialized).
// Dispose runs OnDispose, stops its routines, detaches it, drops its subscriptions, disposes its children
// (parents' hooks first) and frees its unique binding. Parents hold their children; the container holds the
// single ones. A controller subscribes in its constructor and creates children in OnInitialized or later.
//
// Event order is a contract: a controller's own listeners run before its children's; children run in
// priority order High, Regular, Low, equal priorities in the order they were attached. A listener may
// dispose its controller, remove siblings or attach children mid-walk: no remaining sibling is skipped, and
// a child attached after the walk's position receives the event too. Errors from listeners propagate.
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "framework/core/Arguments.h"
#include "framework/core/Command.h"
#include "framework/core/EventBus.h"
#include "framework/core/IEventDispatcher.h"
#include "framework/core/IUpdatable.h"
#include "framework/core/MvcContainer.h"
#include "framework/core/ZelmoEvent.h"
#include "framework/core/ZelmoRoutine.h"
#include "framework/signals/Lifetime.h"
#include "framework/signals/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace qv {
class Scene;
}

namespace Zelmo {

class ContextBase;

enum class ControllerEventPriority : int { High = 0, Regular = 1, Low = 2 };

namespace detail {

/// A list that is replaced, never changed in place, so that a walk keeps a consistent snapshot.
template <class E>
using SnapshotList = std::shared_ptr<const std::vector<E>>;

/// Visits a list that may change during the visits. After a change the walk continues behind the last
/// element it visited that is still in the list, so removals never skip an element and later insertions are
/// reached. Allocates nothing while the list is unchanged.
template <class E, class Current, class Visit>
void WalkSnapshots(Current current, Visit visit) {
    // Holding the snapshot keeps its elements alive while they are visited.
    SnapshotList<E> list = current();
    size_t position = 0;
    while (list && position < list->size()) {
        visit((*list)[position]);
        const SnapshotList<E>& now = current();
        if (now == list) {
            ++position;
            continue;
        }
        size_t next = 0;
        if (now) {
            for (size_t k = now->size(); k-- > 0 && next == 0;)
                for (size_t v = 0; v <= position; ++v)
                    if ((*now)[k] == (*list)[v]) {
                        next = k + 1;
                        break;
                    }
        }
        list = now;
        position = next;
    }
}

}  // namespace detail

class Controller : public Lifetime, public virtual IActivatable, public std::enable_shared_from_this<Controller> {
public:
    using ControllerPtr = std::shared_ptr<Controller>;

    Controller();
    ~Controller() override;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    int Id() const { return _id; }
    /// The run-time class name without namespace, used by logging.
    const std::string& ClassName() const;

    // --- tree ---

    /// Attaches a child (index < 0: last); children made by the container only (they are shared).
    void AddController(Controller& controller, int index = -1);
    void RemoveController(Controller& controller, bool dispose = false);
    void RemoveFromParentController(bool dispose = false);
    void RemoveAllControllers(bool dispose = false);

    /// Resolves a controller by its service type and attaches it last.
    Controller& CreateController(const std::type_info& type);
    template <class T>
    T& CreateController(const Arguments& parameters = {}) {
        return CreateControllerAt<T>(-1, parameters);
    }
    template <class T>
    T& CreateControllerAt(int index, const Arguments& parameters = {}) {
        auto controller = CreateControllerInstance<T>(parameters);
        AddController(*controller, index);
        return *controller;
    }
    /// Resolves without attaching; the caller owns the result.
    template <class T>
    std::shared_ptr<T> CreateControllerInstance(const Arguments& parameters = {}) {
        static_assert(std::is_base_of_v<Controller, T>, "only controllers are children");
        CheckCanCreate(typeid(T));
        if (!Container().template HasBinding<T>())
            throw std::logic_error("There is no bindings for " + ShortTypeName<T>() + ".");
        ResolvedInstance r =
            parameters.empty() ? Container().GetInstance(typeid(T)) : Container().GetInstance(typeid(T), parameters);
        return std::shared_ptr<T>(r.Object, static_cast<T*>(r.Object.get()));
    }

    /// Sets the context once; fails with "Context is already assigned!".
    void SetContext(ContextBase& context);
    ContextBase* Context() const { return _context; }
    const std::vector<ControllerPtr>& Children() const { return *_children; }
    /// Changes whenever a controller anywhere gains or loses children: a search of a tree made at one
    /// version holds while the version stands.
    static uint64_t TreeVersion();
    Controller* Parent() const { return _parent; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsDisposed() const { return _isDisposed; }
    ControllerEventPriority EventsPriority() const { return _eventsPriority; }
    bool IsActive() const override { return _isActive; }
    /// The container of the controller's context; fails before the controller is attached.
    MvcContainer& Container() const;

    const std::vector<IUpdatable*>& UpdatableChildren() const { return *_updatable; }
    const std::vector<ILateUpdatable*>& LateUpdatableChildren() const { return *_lateUpdatable; }
    const std::vector<IFixedUpdatable*>& FixedUpdatableChildren() const { return *_fixedUpdatable; }

    // --- state ---

    void Initialize();
    void SetActive(bool value);
    void SetEventsPriority(ControllerEventPriority priority);
    virtual void Dispose();
    void ApplicationQuit();
    void ApplicationPause();
    void ApplicationResume();

    /// Raised when the controller is initialised.
    Signal<> Initialized;

    // --- events ---

    void AddListener(const ZelmoEvent<>& event, const Callback<>& action) { _eventBus.AddListener(event, action); }
    template <class T>
        requires(!std::is_void_v<T>)
    void AddListener(const ZelmoEvent<T>& event, const Callback<T>& action) {
        _eventBus.AddListener(event, action);
    }
    template <class T>
        requires(!std::is_void_v<T>)
    void AddListener(const ZelmoEvent<T>& event, const Callback<>& action) {
        _eventBus.AddListener(event, action);
    }
    void RemoveListener(const ZelmoEvent<>& event, const Callback<>& action) { _eventBus.RemoveListener(event, action); }
    template <class T>
        requires(!std::is_void_v<T>)
    void RemoveListener(const ZelmoEvent<T>& event, const Callback<T>& action) {
        _eventBus.RemoveListener(event, action);
    }
    template <class T>
        requires(!std::is_void_v<T>)
    void RemoveListener(const ZelmoEvent<T>& event, const Callback<>& action) {
        _eventBus.RemoveListener(event, action);
    }
    void DispatchEvent(const ZelmoEvent<>& event);
    template <class T>
        requires(!std::is_void_v<T>)
    void DispatchEvent(const ZelmoEvent<T>& event, const std::type_identity_t<T>& value) {
        Dispatcher().DispatchEvent(event, value);
    }
    /// Dispatches after `delay` seconds of real time; not cancelled by stopping or disposing this controller.
    void DispatchEventWithDelay(float delay, const ZelmoEvent<>& event);
    /// Dispatches after `delay` seconds of scaled time; cancelled with this controller's routines.
    template <class T>
        requires(!std::is_void_v<T>)
    void DispatchEventWithDelay(float delay, const ZelmoEvent<T>& event, std::type_identity_t<T> value) {
        const ZelmoEvent<T>* e = &event;
        DelayedCall(delay, [this, e, value] { DispatchEvent(*e, value); });
    }
    void RemoveAllEvents() { _eventBus.RemoveAllEvents(); }
    EventBus& Bus() { return _eventBus; }

    /// One step of the dispatch walk at this controller (see Controller.cpp).
    void Walk(const EventDelivery& delivery);

    // --- routines (on the context's scene object) ---

    std::shared_ptr<ZelmoRoutine> StartRoutine(qv::Routine routine);
    void StopRoutine(const std::shared_ptr<ZelmoRoutine>& routine);
    void StopAllRoutines();
    size_t RunningRoutineCount() const { return _routines.size(); }
    /// Calls `action` after `delay` seconds of scaled time; tracked, so stopping routines cancels it.
    std::shared_ptr<ZelmoRoutine> DelayedCall(float delay, std::function<void()> action);
    /// The same in real time.
    std::shared_ptr<ZelmoRoutine> DelayedCallUnscaled(float delay, std::function<void()> action);
    /// Calls `action(argument)` after `delay` seconds of real time; untracked.
    template <class T>
    void DelayedCall(float delay, std::function<void(T)> action, T argument) {
        StartUntracked(delay, true, [action = std::move(action), argument] { action(argument); });
    }
    /// Calls `action` on the next frame; untracked.
    void NextFrameCall(std::function<void()> action);
    template <class T>
    void NextFrameCall(std::function<void(T)> action, T argument) {
        NextFrameCall([action = std::move(action), argument] { action(argument); });
    }

    // --- commands ---

    template <class T>
    std::shared_ptr<T> CreateCommand(const Arguments& parameters = {}) {
        return CreateCommandIn<T>(RequireContext("create commands"), parameters);
    }
    template <class T>
    void RunCommand(const Arguments& parameters = {}) {
        CreateCommand<T>(parameters)->Run();
    }
    template <class T, class TResult>
    TResult RunCommand(const Arguments& parameters = {}) {
        return CreateCommand<T>(parameters)->Run();
    }
    template <class T, class TResult = void>
    qv::Task<TResult> RunCommandAsync(Arguments parameters = {}) {
        auto command = CreateCommand<T>(parameters);
        if constexpr (std::is_void_v<TResult>) co_await AsyncCommand<void>::RunAsync(std::move(command));
        else co_return co_await AsyncCommand<TResult>::RunAsync(std::move(command));
    }

    // --- scenes (forwarded to the context) ---

    void LoadScene(std::string name, std::function<void(qv::Scene&)> builder, std::function<void()> completed = {});
    qv::Routine UnloadSceneAsync(std::string name);

    // --- logging: "[ClassName] message"; warnings and errors wrapped in colour tags ---

    void LogInfo(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

    /// Ids start at 1 again; for a fresh game in the same process.
    static void ResetIds();

protected:
    virtual void OnInitialized() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause() {}
    virtual void OnApplicationResume() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnDispose() {}

private:
    friend class ContextBase;

    ContextBase& RequireContext(const char* what) const;
    IEventDispatcher& Dispatcher() const;
    void CheckCanCreate(const std::type_info& type) const;
    void SortChildren(std::vector<ControllerPtr> children);
    template <class U>
    static void RemoveFrom(detail::SnapshotList<U*>& list, Controller& c, U* entry);
    void StartUntracked(float delay, bool unscaled, std::function<void()> action);
    void WalkFrame(float delta);
    void WalkLate(float delta);
    void WalkFixed();

    int _id;
    mutable std::string _className;  // taken on first use: the constructor only knows the base class
    EventBus _eventBus;
    std::map<int, std::shared_ptr<ZelmoRoutine>> _routines;
    bool _isDisposed = false;
    ContextBase* _context = nullptr;
    detail::SnapshotList<ControllerPtr> _children;
    detail::SnapshotList<IUpdatable*> _updatable;
    detail::SnapshotList<ILateUpdatable*> _lateUpdatable;
    detail::SnapshotList<IFixedUpdatable*> _fixedUpdatable;
    bool _isInitialized = false;
    ControllerEventPriority _eventsPriority = ControllerEventPriority::Regular;
    bool _isActive = true;
    Controller* _parent = nullptr;
};

/// The root of every context's tree; the one controller whose disposal frees no binding.
class InternalRootController final : public Controller {};

}  // namespace Zelmo
