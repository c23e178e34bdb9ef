/*
 * Advances scenes, components and systems through one tick in a fixed order of phases. The phases
 * share the list of live components: one that leaves is nulled in place, and the list is compacted
 * only in FlushDestroyed, so loops by index stay valid. Destroy and unload requests are collected
 * during the tick and carried out at its end, or between ticks through UnloadSceneNow.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

namespace {
World* gCurrent = nullptr;

// Logs a std::exception from a hook and carries on, so one failing component does not stop the
// rest of the tick; other thrown types pass through.
template <class F>
void Guarded(const char* hook, Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{} of a component on '{}' threw: {}", hook, c.Owner().Name(), e.what());
    }
}
}  // namespace

World::World(uint64_t seed) : _previous(gCurrent) {
    gCurrent = this;
    SharedRandom().Seed(seed);
}

World::~World() {
    // Routines stop before the objects they may use are freed, and again after the scenes are
    // gone, to catch any started during the teardown.
    _routines.StopAll();
    _loads.clear();
    while (!_scenes.empty()) _scenes.pop_back();
    _routines.StopAll();
    if (gCurrent == this) gCurrent = _previous;
}

World& World::Current() {
    if (!gCurrent) throw std::logic_error("no world exists");
    return *gCurrent;
}
World* World::CurrentOrNull() { return gCurrent; }

Scene& World::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
    Scene& s = *_scenes.back();
    if (!_activeScene) _activeScene = &s;
    s.SetActivated(true);
    return s;
}

std::shared_ptr<SceneLoad> World::LoadScene(std::string name, SceneBuilder builder, bool allowActivation) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    load->allowActivation = allowActivation;
    _loads.push_back({load, std::move(builder), 0});
    return load;
}

void World::AdvanceLoads() {
    // Loads run one after another, as the engine's additive loads do.
    while (!_loads.empty()) {
        auto& pending = _loads.front();
        auto& load = *pending.load;
        // The first call for a load only sets progress to 0.5; the second builds the scene, and
        // activates it too if that is allowed. So a load needs at least two ticks.
        if (++pending.ticks == 1) {
            load.progress = 0.5f;
            return;
        }
        // A held load comes back here each tick, and this check keeps its builder from running
        // twice.
        if (!load.scene) {
            _scenes.push_back(std::make_unique<Scene>(*this, load.name));
            load.scene = _scenes.back().get();
            if (!_activeScene) _activeScene = load.scene;
            try {
                if (pending.builder) pending.builder(*load.scene);
            } catch (const std::exception& e) {
                // The partly built scene is kept and still goes on to activation.
                Log::Error("building scene '{}' failed: {}", load.name, e.what());
            }
            load.progress = 0.9f;
        }
        // A held load stays at the front, so the loads queued behind it wait too.
        if (!load.allowActivation) return;
        load.scene->SetActivated(true);
        load.progress = 1;
        load.isDone = true;
        _loads.erase(_loads.begin());
        return;
    }
}

void World::UnloadScene(Scene& scene) {
    if (std::find(_unloadScenes.begin(), _unloadScenes.end(), &scene) == _unloadScenes.end())
        _unloadScenes.push_back(&scene);
    scene.SetActivated(false);
}

void World::UnloadSceneNow(Scene& scene) {
    if (_phase != Phase::Idle) throw std::logic_error("a scene can be unloaded at once only between ticks");
    UnloadScene(scene);
    // Also carries out the other destruction queued so far.
    FlushDestroyed();
}

Scene* World::FindScene(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene& World::ActiveScene() {
    if (!_activeScene) CreateScene("Main");
    return *_activeScene;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    return parent ? parent->GetScene().CreateObject(std::move(name), parent)
                  : ActiveScene().CreateObject(std::move(name));
}

// The world keeps a bare pointer, so remove a system before it is destroyed. The stable sort
// leaves systems of equal order in the order they were added.
void World::AddSystem(WorldSystem& system) {
    _systems.push_back(&system);
    std::stable_sort(_systems.begin(), _systems.end(),
                     [](WorldSystem* a, WorldSystem* b) { return a->Order() < b->Order(); });
}

void World::RemoveSystem(WorldSystem& system) { std::erase(_systems, &system); }

void World::Register(Component& c) {
    c._tickIndex = static_cast<int>(_live.size());
    _live.push_back(&c);
}

void World::Unregister(Component& c) {
    // The entry is nulled, not erased, because a tick loop may be walking the list by index. The
    // stored index makes this a direct lookup.
    if (c._tickIndex >= 0 && c._tickIndex < static_cast<int>(_live.size()) && _live[c._tickIndex] == &c) {
        _live[c._tickIndex] = nullptr;
        ++_liveNulls;
    }
    c._tickIndex = -1;
}

void World::QueueStart(Component& c) {
    if (c._startQueued) return;
    c._startQueued = true;
    _pendingStart.emplace_back(&c);
}

void World::QueueDestroy(GameObject& o) { _destroyObjects.emplace_back(&o); }
void World::QueueDestroy(Component& c) { _destroyComponents.emplace_back(&c); }

size_t World::LiveComponentCount() const { return _live.size() - _liveNulls; }

size_t World::ObjectCount() const {
    size_t n = 0;
    std::function<void(const GameObject&)> count = [&](const GameObject& o) {
        ++n;
        for (size_t i = 0; i < o.ChildCount(); ++i) count(o.Child(i));
    };
    for (auto& s : _scenes)
        for (size_t i = 0; i < s->RootCount(); ++i) count(s->Root(i));
    return n;
}

void World::RunPendingStarts() {
    // Starts queued by a Start run in this pass too.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i].Get();
        if (!c) continue;
        // Cleared before the check below, so a component skipped as inactive can be queued again.
        c->_startQueued = false;
        if (c->_started || !c->IsActiveAndEnabled()) continue;  // re-queued on its next enable
        // Set before the hook runs, so a Start that throws is not repeated and the component still
        // gets its updates.
        c->_started = true;
        Guarded("Start", *c, [&] { c->Start(); });
    }
    _pendingStart.clear();
}

void World::RunPhysics() {
    // Time carries over between ticks. With a step of 0.02, a delta of 0.05 gives two steps and
    // leaves 0.01 for the next tick; a delta of 0.2 gives the default limit of eight steps and
    // drops the remaining 0.04.
    _fixedAccumulator += _clock.Delta();
    int steps = 0;
    const float step = _clock.FixedDelta();
    while (_fixedAccumulator + 1e-9 >= step) {
        if (steps == _maxFixedSteps) {
            _fixedAccumulator = 0;  // owed time beyond the bound is dropped
            break;
        }
        ++steps;
        _fixedAccumulator -= step;
        _clock.AdvanceFixed(step);
        // Components registered during this loop lie beyond n and wait for the next step.
        size_t n = _live.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = _live[i]; c && c->_started)
                Guarded("FixedUpdate", *c, [&] { c->FixedUpdate(); });
        for (auto* s : _systems) s->FixedStep(step);
    }
}

void World::Tick() {
    // Time and the routine helpers read the current world, so a world that is not the newest must
    // make itself current while it ticks.
    World* previous = gCurrent;
    gCurrent = this;
    _clock.BeginTick();
    const uint64_t tick = _clock.TickCount();

    _phase = Phase::Start;
    AdvanceLoads();
    RunPendingStarts();

    _phase = Phase::Physics;
    RunPhysics();

    _phase = Phase::Input;
    for (auto* s : _systems) s->Input();

    _phase = Phase::Update;
    size_t n = _live.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _live[i]; c && c->_started) Guarded("Update", *c, [&] { c->Update(); });

    _phase = Phase::Routines;
    _routines.Tick(tick);

    _phase = Phase::Animation;
    for (auto* s : _systems) s->Animate(_clock.Delta());

    _phase = Phase::Late;
    // Read again to take in components registered since the Update loop began; those not yet
    // started are still skipped.
    n = _live.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _live[i]; c && c->_started)
            Guarded("LateUpdate", *c, [&] { c->LateUpdate(); });
    for (auto* s : _systems) s->Late();

    _phase = Phase::EndOfTick;
    _routines.EndOfTick(tick);
    for (auto* s : _systems) s->EndOfTick();
    FlushDestroyed();
    _phase = Phase::Idle;
    gCurrent = previous ? previous : this;
}

void World::FlushDestroyed() {
    // Destruction may queue more (OnDestroy destroying others): loop until quiet.
    while (!_destroyComponents.empty() || !_destroyObjects.empty() || !_unloadScenes.empty()) {
        // Each batch is moved out first, because hooks and destructors may add to the member lists
        // during the walk.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            // Null when it was queued twice or already freed with its owner.
            if (!c) continue;
            GameObject& o = c->Owner();
            auto it = std::find_if(o._components.begin(), o._components.end(), [c](auto& p) { return p.get() == c; });
            if (it == o._components.end()) continue;
            // Taken off the owner's list before OnDestroy, so the hook no longer finds it there;
            // it is freed at the end of this iteration, even if the hook throws a std::exception.
            auto owned = std::move(*it);
            o._components.erase(it);
            Guarded("OnDestroy", *owned, [&] { owned->OnDestroy(); });
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& h : objects) {
            GameObject* o = h.Get();
            if (!o) continue;  // freed with an ancestor
            std::unique_ptr<GameObject> owned;
            if (o->_parent) {
                auto& list = o->_parent->_children;
                auto it = std::find_if(list.begin(), list.end(), [o](auto& p) { return p.get() == o; });
                owned = std::move(*it);
                list.erase(it);
            } else {
                owned = o->_scene->TakeRoot(*o);
            }
            owned.reset();
        }
        auto scenes = std::move(_unloadScenes);
        _unloadScenes.clear();
        for (Scene* s : scenes) {
            auto it = std::find_if(_scenes.begin(), _scenes.end(), [s](auto& p) { return p.get() == s; });
            if (it == _scenes.end()) continue;
            // Cleared before the scene dies so no stale pointer is left; afterwards the first
            // remaining scene takes over unless the teardown has set one.
            if (_activeScene == s) _activeScene = nullptr;
            auto owned = std::move(*it);
            _scenes.erase(it);
            owned.reset();
            if (!_activeScene && !_scenes.empty()) _activeScene = _scenes.front().get();
        }
    }
    // Compacts only when enough is wasted: 65 nulls among 129 entries qualify, 65 among 130 do
    // not. Indices are rewritten because Unregister relies on them.
    if (_liveNulls > 64 && _liveNulls * 2 > _live.size()) {
        std::erase(_live, nullptr);
        for (size_t i = 0; i < _live.size(); ++i) _live[i]->_tickIndex = static_cast<int>(i);
        _liveNulls = 0;
    }
}

// --- clock and routine helpers that read the current world ---

namespace Time {
float Delta() { return World::Current().GetClock().Delta(); }
float UnscaledDelta() { return World::Current().GetClock().UnscaledDelta(); }
double Now() { return World::Current().GetClock().TimeSeconds(); }
double UnscaledNow() { return World::Current().GetClock().UnscaledTimeSeconds(); }
float Scale() { return World::Current().GetClock().Scale(); }
void SetScale(float scale) { World::Current().GetClock().SetScale(scale); }
uint64_t TickCount() { return World::Current().GetClock().TickCount(); }
}  // namespace Time

namespace detail {
// These give 0 without a world, where the Time functions throw.
uint64_t CurrentTick() { return gCurrent ? gCurrent->GetClock().TickCount() : 0; }
double CurrentScaledTime() { return gCurrent ? gCurrent->GetClock().TimeSeconds() : 0; }
double CurrentUnscaledTime() { return gCurrent ? gCurrent->GetClock().UnscaledTimeSeconds() : 0; }
}  // namespace detail

}  // namespace qv
