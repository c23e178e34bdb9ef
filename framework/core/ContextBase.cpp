/*
 * Drives one scene's controller tree: builds it from the bindings at start, feeds it events, frame
 * steps and application changes, and tears it down together with its container. Event and frame
 * walks hold their own shared pointer to the root controller, because a callback may destroy the
 * context midway. Contexts are linked to each other by raw pointers, so destruction has to unlink
 * both the parent's lists and the children. Loading a scene records which contexts it brought, and
 * unloading uses that record to release them first.
 */
#include "framework/core/ContextBase.h"

#include "engine/time/Clock.h"

#include <algorithm>
#include <stdexcept>

namespace Zelmo {

ContextBase::ContextBase()
    : _rootController(std::make_shared<InternalRootController>()), _container(std::make_unique<MvcContainer>()) {
    _rootController->SetContext(*this);
}

// Does nothing when OnDestroy came first. Otherwise the subclass part is already gone here, so
// OnDispose resolves to the empty base version.
ContextBase::~ContextBase() { Destroy(); }

void ContextBase::OnCreate() { OnAwake(); }

void ContextBase::StartStep() {
    if (_isAutoInitialize) Initialize();
    OnStart();
}

void ContextBase::Initialize() {
    if (_isInitialized) throw std::logic_error("Context already initialized!");
    for (auto& asset : _settings) _container->BindUntypedInstance(asset);
    for (auto& component : _sceneComponents) _container->BindUntypedInstance(component);
    InstallBindings();
    // Bindings must be complete by now, since this locks the container; the mediators and
    // controllers below are resolved from it.
    _container->Initialize();
    for (auto& mediator : _mediators) {
        std::shared_ptr<Controller> controller = mediator.Create(*_container);
        // Held here as well as in the tree, so taking a mediator out of the tree does not free it
        // before Destroy.
        _owned.push_back(controller);
        _rootController->AddController(*controller);
    }
    // These controllers join a root that is not initialised yet, so attaching them runs no hooks;
    // the whole tree initialises together after OnInitialized.
    for (IBindInfo* record : _container->GetBindingsOfBase<Controller>()) {
        if (record->IsSingleton() && record->IsLazy()) _rootController->CreateController(record->ServiceType());
    }
    OnInitialized();
    _rootController->Initialize();
    Initialized.Invoke();
    // Set last, so IsInitialized() still reads false in OnInitialized and in the listeners of
    // Initialized.
    _isInitialized = true;
}

void ContextBase::AddFeature(std::shared_ptr<AbstractFeature> feature) {
    feature->SetContext(*this);
    // Runs before IsAvailable is asked, so the answer may depend on what the feature did here. A
    // throw leaves the feature out of Features().
    feature->OnFeatureBinded();
    _features.push_back(feature);
    if (feature->IsAvailable()) feature->OnFeatureEnabled();
    else feature->OnFeatureDisabled();
}

void ContextBase::SetMaxDeltaTime(float seconds) { _maxDeltaTime = std::clamp(seconds, 0.0f, 1.0f); }

// --- events ---

void ContextBase::Dispatch(const EventDelivery& delivery) {
    // A cross-context event climbs to the topmost parent and is processed downwards from there, so
    // it can reach sibling contexts too.
    ContextBase* target = this;
    if (delivery.Event->IsCrossContext())
        while (target->_parentContext) target = target->_parentContext;
    target->Process(delivery);
}

void ContextBase::Process(const EventDelivery& delivery) {
    if (_rootController) {
        auto root = _rootController;  // a listener may destroy this context
        root->Walk(delivery);
    }
    if (!delivery.Event->IsCrossContext() || _children.empty()) return;
    // Listeners may destroy or release child contexts: walk a checked copy.
    std::vector<qv::Handle<ContextBase>> children(_children.begin(), _children.end());
    // The parent test also drops a child that is still alive but was released by an earlier
    // listener.
    for (auto& child : children)
        if (ContextBase* c = child.Get(); c && c->_parentContext == this) c->Process(delivery);
}

// --- frame walks ---

void ContextBase::Update() { FrameWalk(Owner().GetWorld().GetClock().Delta()); }
void ContextBase::LateUpdate() { LateFrameWalk(Owner().GetWorld().GetClock().Delta()); }

void ContextBase::FrameWalk(float scaledDelta) {
    if (!_isEnabled || _isPaused || _isDestroyed || !_rootController) return;
    auto root = _rootController;
    // Time above the cap is dropped: with the default cap of 0.05, a delta of 0.2 arrives as 0.05.
    root->WalkFrame(std::min(scaledDelta, _maxDeltaTime));
}

void ContextBase::LateFrameWalk(float scaledDelta) {
    if (!_isEnabled || _isPaused || _isDestroyed || !_rootController) return;
    auto root = _rootController;
    root->WalkLate(std::min(scaledDelta, _maxDeltaTime));
}

void ContextBase::PhysicsStepWalk() {
    if (!_isEnabled || _isPaused || _isDestroyed || !_rootController) return;
    auto root = _rootController;
    root->WalkFixed();
}

// --- application ---

void ContextBase::OnApplicationFocus(bool hasFocus) {
    // Losing focus stops the walks without telling the controllers; only regaining it reaches
    // them, as ApplicationResume. Focus and pause reports share _isPaused, so the latest one
    // decides.
    if (_ignoreFocus || !_rootController) return;
    _isPaused = !hasFocus;
    if (hasFocus) _rootController->ApplicationResume();
}

void ContextBase::OnApplicationPause(bool paused) {
    if (!_rootController) return;
    _isPaused = paused;
    if (paused) _rootController->ApplicationPause();
    else _rootController->ApplicationResume();
}

void ContextBase::OnApplicationQuit() {
    if (_rootController) _rootController->ApplicationQuit();
}

// --- destruction ---

void ContextBase::OnDestroy() { Destroy(); }

void ContextBase::Destroy() {
    if (_isDestroyed) return;
    // Set before the teardown, so a nested call from a disposal hook returns at once.
    _isDestroyed = true;
    if (_rootController) {
        // Controllers may still reach the root from their disposal hooks; it goes once the tree is disposed.
        auto root = _rootController;
        root->Dispose();
        _rootController.reset();
    }
    // Goes after the tree, because Controller::Dispose hands each container-made controller back
    // through it.
    _container->Dispose();
    _containerDisposed = true;
    // Factory bindings hold raw pointers into _owned, so it is emptied only after the container is
    // disposed.
    _owned.clear();
    if (_parentContext) {
        auto& siblings = _parentContext->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // The parent must not reach this context again when it unloads the scene it came from.
        for (auto& [scene, contexts] : _parentContext->_childrenByScene)
            contexts.erase(std::remove(contexts.begin(), contexts.end(), this), contexts.end());
    }
    // Child contexts are not destroyed with their parent; each is detached and becomes a topmost
    // context.
    for (ContextBase* child : _children) {
        child->_parentContext = nullptr;
        child->_hasParent = false;
    }
    _children.clear();
    OnDispose();
}

// --- child contexts ---

void ContextBase::AddChildContext(ContextBase& child) {
    child._parentContext = this;
    child._hasParent = true;
    _children.push_back(&child);
}

qv::Routine ContextBase::LoadRoutine(ContextBase* self, std::shared_ptr<qv::SceneLoad> load,
                                     std::function<void()> completed) {
    while (!load->isDone) co_await qv::NextTick();
    // A load that ends without a scene adopts nothing, yet completed still runs.
    if (qv::Scene* scene = load->scene) {
        for (size_t i = 0; i < scene->RootCount(); ++i) {
            ContextBase* found = scene->Root(i).GetComponentInChildren<ContextBase>(false);
            if (!found) continue;
            self->_childrenByScene[load->name].push_back(found);
            self->AddChildContext(*found);
        }
    }
    if (completed) completed();
}

void ContextBase::LoadScene(std::string name, qv::World::SceneBuilder builder, std::function<void()> completed) {
    auto load = Owner().GetWorld().LoadScene(std::move(name), std::move(builder), true);
    Owner().StartRoutine(LoadRoutine(this, std::move(load), std::move(completed)));
}

namespace {
// Takes the world and not the context, so nothing here touches the context during the wait.
qv::Routine UnloadRoutine(qv::World* world, std::string name) {
    qv::Scene* scene = world->FindScene(name);
    if (!scene) co_return;
    for (size_t i = 0; i < scene->RootCount(); ++i) scene->Root(i).SetActive(false);
    world->UnloadScene(*scene);
    // The world frees it at the end of the tick.
    while (world->FindScene(name)) co_await qv::NextTick();
}
}  // namespace

// Not a coroutine itself: the contexts are released during this call, ahead of the unload in the
// returned routine. A name with no recorded contexts skips the release, but the scene is still
// unloaded if the world finds it.
qv::Routine ContextBase::UnloadSceneAsync(std::string name) {
    if (auto found = _childrenByScene.find(name); found != _childrenByScene.end()) {
        for (ContextBase* child : found->second) {
            child->_parentContext = nullptr;
            child->_hasParent = false;
            _children.erase(std::remove(_children.begin(), _children.end(), child), _children.end());
        }
        _childrenByScene.erase(found);
    }
    return UnloadRoutine(&Owner().GetWorld(), std::move(name));
}

}  // namespace Zelmo
