#pragma once
// The world: scenes, the clock, routines and the systems, advanced one tick at a time.
//
//     qv::World world(/*seed*/ 7);
//     auto& scene = world.CreateScene("Main");
//     scene.CreateObject("Hero").AddComponent<HeroView>();
//     world.Tick();            // 1/60 s of game time
//
// One tick, in order:
//   1. pending Start hooks;  2. physics steps (FixedUpdate, then each system's FixedStep: contacts);
//   3. input (systems' Input: the interface's pointer events first);  4. Update;
//   5. routines and tasks, in start order;  6. animation (systems' Animate);
//   7. LateUpdate, then systems' Late (cameras, layout);  8. end-of-tick waits and deferred destruction.
// Drawing only reads the world, so a run with no drawing is the same run.
//
// World::Current() is the most recently created live world; static helpers (Time, routines' waits) read it.
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

/// A subsystem that joins the tick (physics, animation, interface, cameras). Lower order runs first.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual int Order() const { return 0; }
    virtual void FixedStep(float seconds) {}
    virtual void Input() {}
    virtual void Animate(float seconds) {}
    virtual void Late() {}
    virtual void EndOfTick() {}
};

/// Progress of a scene load. A load takes at least one tick even when its builder is at hand.
struct SceneLoad {
    std::string name;
    float progress = 0;         // 0 to 1; stops at 0.9 while activation is held
    bool allowActivation = true;
    bool isDone = false;
    Scene* scene = nullptr;
};

class World {
public:
    explicit World(uint64_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // --- scenes ---
    Scene& CreateScene(std::string name);
    using SceneBuilder = std::function<void(Scene&)>;
    /// Builds a scene over the coming ticks; roots activate when `allowActivation` is (or becomes) true.
    std::shared_ptr<SceneLoad> LoadScene(std::string name, SceneBuilder builder, bool allowActivation = true);
    /// Frees the scene and its objects at the end of the tick.
    void UnloadScene(Scene& scene);
    /// Unloads at once, outside the tick: for an owner of what the scene's objects use, before it goes.
    /// Not from inside a tick.
    void UnloadSceneNow(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    /// The scene new objects go to: the first scene unless set.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    size_t SceneCount() const { return _scenes.size(); }
    Scene& SceneAt(size_t i) const { return *_scenes.at(i); }
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // --- time and routines ---
    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }
    RoutineScheduler& Routines() { return _routines; }
    /// Physics steps run in one tick at most; the rest of the owed time is dropped.
    void SetMaxFixedStepsPerTick(int steps) { _maxFixedSteps = steps < 1 ? 1 : steps; }

    // --- systems ---
    void AddSystem(WorldSystem& system);
    void RemoveSystem(WorldSystem& system);

    void Tick();
    /// Where the tick is, for tests and diagnostics.
    enum class Phase { Idle, Start, Physics, Input, Update, Routines, Animation, Late, EndOfTick };
    Phase CurrentPhase() const { return _phase; }
    size_t LiveComponentCount() const;
    size_t ObjectCount() const;

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;

    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c);
    void QueueDestroy(GameObject& o);
    void QueueDestroy(Component& c);
    void RunPendingStarts();
    void RunPhysics();
    void AdvanceLoads();
    void FlushDestroyed();

    Clock _clock;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::vector<WorldSystem*> _systems;
    std::vector<Component*> _live;
    size_t _liveNulls = 0;
    std::vector<Handle<Component>> _pendingStart;
    std::vector<Handle<GameObject>> _destroyObjects;
    std::vector<Handle<Component>> _destroyComponents;
    std::vector<Scene*> _unloadScenes;
    struct PendingLoad {
        std::shared_ptr<SceneLoad> load;
        SceneBuilder builder;
        int ticks = 0;
    };
    std::vector<PendingLoad> _loads;
    double _fixedAccumulator = 0;
    int _maxFixedSteps = 8;
    Phase _phase = Phase::Idle;
    World* _previous = nullptr;
};

}  // namespace qv
