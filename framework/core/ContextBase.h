#pragma once
// Contexts: the composition root of one scene, and the driver of its controller tree.
//
//     class LevelContext : public Zelmo::ContextBase {
//     protected:
//         void InstallBindings() override {
//             BindFromHierarchy<LevelView>();
//             Bind<ILevelsService, LevelsService>();
//             BindController<LevelController>();          // created at initialisation, child of the root
//             BindController<WinPopupController>().NonLazy();  // created later by its owner
//         }
//     };
//     scene.CreateObject("Context").AddComponent<LevelContext>();   // initialises itself before its first tick
//
// A context is a scene component. Created: it makes its container and root controller. Start (before its
// first tick): Initialize, unless auto-initialise was turned off. Initialize: settings, scene components,
// InstallBindings, container lock, mediators, start-time controllers (single, lazy controller bindings, in
// binding order), OnInitialized, tree initialisation, Initialized. Destroyed: the tree is disposed, then the
// container, then OnDispose.
//
// Frame loop, within the world's tick: Update walks the tree's IUpdatable controllers with the scaled tick
// capped at MaxDeltaTime, LateUpdate the ILateUpdatable ones, FixedUpdate the IFixedUpdatable ones each
// physics step. An updatable controller is updated by its parent's walk in attachment order, before its own
// children; inactive controllers are skipped with their subtree. While the context is disabled, paused (focus
// lost or application paused) or destroyed, no walk runs; time is never accumulated, so nothing is owed after a
// pause. Events still dispatch.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/core/AbstractFeature.h"
#include "framework/core/Controller.h"
#include "framework/core/Factory.h"
#include "framework/core/IEventDispatcher.h"
#include "framework/core/MediatorBindInfo.h"
#include "framework/core/MvcContainer.h"
#include "framework/core/ViewCollections.h"
#include "framework/signals/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmo {

class ContextBase : public qv::Component, public IEventDispatcher {
public:
    ContextBase();
    ~ContextBase() override;

    // --- binding (forwarded to the container: fails once it is locked) ---

    template <class T>
    DIBinder Bind() {
        return Container().Bind<T>();
    }
    template <class TService, class TImpl>
    DIBinder Bind() {
        return Container().Bind<TService, TImpl>();
    }
    /// A controller binding held by one owner at a time.
    template <class T>
    DIBinder BindController() {
        return Container().Bind<T>().ForUniqueHolder();
    }
    template <class TService, class TImpl>
    DIBinder BindController() {
        return Container().Bind<TService, TImpl>().ForUniqueHolder();
    }
    /// Commands are built anew for every run.
    template <class T>
    void BindCommand() {
        Container().Bind<T>().AsMultiply();
    }
    template <class T>
    DIBinder BindInstance(T& object) {
        return Container().BindInstance(object);
    }
    template <class TService, class TImpl>
    DIBinder BindInstance(TImpl& object) {
        return Container().BindInstance<TService, TImpl>(object);
    }
    /// The first T under the context's object, inactive objects included; none fails.
    template <class T>
    DIBinder BindFromHierarchy() {
        return Container().BindInstance(FindInHierarchy<T>());
    }
    template <class TService, class TImpl>
    DIBinder BindFromHierarchy() {
        return Container().BindInstance<TService, TImpl>(FindInHierarchy<TImpl>());
    }
    template <class T>
    DIBinder BindArrayFromHierarchy() {
        auto& list = Own<ViewArray<T>>();
        for (T* t : Owner().GetComponentsInChildren<T>(true)) list.push_back(t);
        return Container().BindInstance(list);
    }
    template <class T>
    DIBinder BindListFromHierarchy() {
        auto& list = Own<ViewList<T>>();
        for (T* t : Owner().GetComponentsInChildren<T>(true)) list.push_back(t);
        return Container().BindInstance(list);
    }
    template <class T>
    DIBinder BindLinkedListFromHierarchy() {
        auto& list = Own<ViewLinkedList<T>>();
        for (T* t : Owner().GetComponentsInChildren<T>(true)) list.push_back(t);
        return Container().BindInstance(list);
    }
    template <class T>
    DIBinder BindEmptyList() {
        return Container().BindInstance(Own<ViewList<T>>());
    }
    template <class T>
    DIBinder BindEmptyLinkedList() {
        return Container().BindInstance(Own<ViewLinkedList<T>>());
    }
    /// Binds a Factory<T> over the template, and T as a new copy on every resolution.
    template <class T>
    DIBinder BindFactory(Template<T> original, std::string name = {}, qv::GameObject* placeholder = nullptr) {
        auto& factory = Own<Factory<T>>(std::move(original), placeholder, std::move(name));
        Container().BindInstance(factory);
        Factory<T>* f = &factory;
        return Container()
            .Bind<T>(std::function<std::shared_ptr<T>()>(
                [f] { return std::shared_ptr<T>(std::shared_ptr<T>(), &f->Create()); }))
            .AsMultiply();
    }
    /// One mediator controller for every TView under the context.
    template <class TController, class TView>
    void BindMediator() {
        auto views = Owner().GetComponentsInChildren<TView>(true);
        if (views.empty())
            throw std::logic_error("Can't find any components of type " + FullTypeName<TView>() + " in hierarchy.");
        for (TView* view : views) {
            MediatorBindInfo info;
            info.ControllerType = &typeid(TController);
            info.ViewType = &typeid(TView);
            info.View = view;
            info.Create = [view](MvcContainer& c) -> std::shared_ptr<Controller> {
                return c.CreateMediator<TController, TView>(*view);
            };
            _mediators.push_back(std::move(info));
        }
    }
    /// Builds and binds a feature: it decides whether it is available, then binds what it needs.
    template <class T>
    void BindFeature() {
        auto feature = std::make_shared<T>();
        AddFeature(feature);
    }
    template <class T>
    T& GetInstance() {
        return Container().GetInstance<T>();
    }

    /// Authored lists: each is bound under its own type at initialisation, in the order added.
    template <class T>
    void AddSetting(T& asset) {
        _settings.push_back(UntypedInstance::Of(asset));
    }
    template <class T>
    void AddSceneComponent(T& component) {
        _sceneComponents.push_back(UntypedInstance::Of(component));
    }

    // --- lifecycle ---

    /// Fails with "Context already initialized!" when called again.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    /// The root of the tree; fails once the context has been destroyed.
    InternalRootController& RootController() const {
        if (!_rootController) throw std::logic_error("The context was destroyed: it has no root controller.");
        return *_rootController;
    }
    MvcContainer& Container() const { return *_container; }
    /// True once destruction has disposed the container.
    bool IsContainerDisposed() const { return _containerDisposed; }
    ContextBase* ParentContext() const { return _parentContext; }
    const std::vector<ContextBase*>& ChildContexts() const { return _children; }
    const std::vector<std::shared_ptr<AbstractFeature>>& Features() const { return _features; }
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    bool IsPaused() const { return _isPaused; }
    /// Seconds, clamped to 0..1: the longest frame time passed to controllers. 0 stops every controller's
    /// timing; a large value lets one slow frame make controllers jump.
    float MaxDeltaTime() const { return _maxDeltaTime; }
    void SetMaxDeltaTime(float seconds);
    Signal<> Initialized;

    // --- events ---

    void Dispatch(const EventDelivery& delivery) override;
    using IEventDispatcher::DispatchEvent;

    // --- application (the platform layer reports these) ---

    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    /// In the editor focus changes are ignored, so that a debugger does not freeze the game.
    void SetIgnoreFocus(bool ignore) { _ignoreFocus = ignore; }

    // --- child contexts ---

    void AddChildContext(ContextBase& child);
    /// Loads a scene additively and adopts the first context of each of its root objects.
    void LoadScene(std::string name, qv::World::SceneBuilder builder, std::function<void()> completed = {});
    /// Releases the scene's contexts, deactivates its roots and unloads it; run it as a routine.
    qv::Routine UnloadSceneAsync(std::string name);

    // --- frame walks (the component's Update, LateUpdate and FixedUpdate call them) ---

    void FrameWalk(float scaledDelta);
    void LateFrameWalk(float scaledDelta);
    void PhysicsStepWalk();

protected:
    virtual void InstallBindings() = 0;
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnInitialized() {}
    virtual void OnDispose() {}
    /// The engine's start step: Initialize when auto-initialise is on, then OnStart.
    virtual void StartStep();
    /// Turn off in a subclass's constructor to initialise later.
    void SetAutoInitialize(bool value) { _isAutoInitialize = value; }

    void OnCreate() override;
    void Start() override { StartStep(); }
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override { PhysicsStepWalk(); }
    void OnDestroy() override;

private:
    template <class T, class... A>
    T& Own(A&&... args) {
        auto owned = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *owned;
        _owned.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    T& FindInHierarchy() {
        T* found = Owner().GetComponentInChildren<T>(true);
        if (!found) throw std::logic_error("Can't find component " + FullTypeName<T>() + " in hierarchy.");
        return *found;
    }
    void AddFeature(std::shared_ptr<AbstractFeature> feature);
    void Process(const EventDelivery& delivery);
    void Destroy();
    static qv::Routine LoadRoutine(ContextBase* self, std::shared_ptr<qv::SceneLoad> load, std::function<void()> completed);

    std::vector<UntypedInstance> _settings;
    std::vector<UntypedInstance> _sceneComponents;
    std::vector<ContextBase*> _children;
    std::map<std::string, std::vector<ContextBase*>> _childrenByScene;
    std::vector<MediatorBindInfo> _mediators;
    std::vector<std::shared_ptr<AbstractFeature>> _features;
    std::vector<std::shared_ptr<void>> _owned;
    std::shared_ptr<InternalRootController> _rootController;
    std::unique_ptr<MvcContainer> _container;
    bool _isAutoInitialize = true;
    ContextBase* _parentContext = nullptr;
    bool _isEnabled = true;
    bool _isPaused = false;
    bool _hasParent = false;
    bool _isInitialized = false;
    bool _isDestroyed = false;
    bool _ignoreFocus = false;
    bool _containerDisposed = false;
    float _maxDeltaTime = 0.05f;
};

}  // namespace Zelmo
