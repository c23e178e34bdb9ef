/*
 * Runs routines on one shared component, so that code without a scene object can still start them.
 * Initialize finds or creates the scene and puts the host in it; Start, and Wait through it, need
 * that host. The Append forms start nothing themselves: they wrap routines into a new one for the
 * caller to start.
 */
#include "game/foundation/utilities/RoutineExtensions.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Game {

namespace {
const int kReset = qv::ProcessState::AddReset("global routine host", [] { RoutineExtensions::ResetForNewProcess(); });

qv::Routine Then(qv::Routine routine, std::function<void()> action) {
    co_await routine;
    if (action) action();
}

qv::Routine Sequence(qv::Routine first, qv::Routine second) {
    co_await first;
    co_await second;
}
}  // namespace

void RoutineExtensions::Initialize(qv::World& world) {
    (void)kReset;
    // The handle reads as null once the host is destroyed, so a later call builds a new one.
    if (_host) return;
    qv::Scene* persistent = nullptr;
    for (size_t i = 0; i < world.SceneCount(); ++i)
        if (world.SceneAt(i).Name() == "Persistent") persistent = &world.SceneAt(i);
    if (!persistent) persistent = &world.CreateScene("Persistent");
    _host = &persistent->CreateObject("CoroutinesRoot").AddComponent<RoutineRoot>();
}

qv::RoutineHandle RoutineExtensions::Start(qv::Routine routine) {
    RoutineRoot* host = Host();
    if (!host) throw std::logic_error("RoutineExtensions: Initialize must run before a routine starts");
    return host->StartRoutine(std::move(routine));
}

qv::Routine RoutineExtensions::Append(qv::Routine routine, qv::Routine next) { return Sequence(std::move(routine), std::move(next)); }

qv::Routine RoutineExtensions::Append(qv::Routine routine, std::function<void()> action) {
    return Then(std::move(routine), std::move(action));
}

// Passes a failure on to the future; without the catch, a throwing routine would leave its waiter
// pending.
qv::Routine RoutineExtensions::WaitStep(qv::Routine routine, qv::Completion<> done) {
    try {
        co_await routine;
    } catch (...) {
        done.SetError(std::current_exception());
        co_return;
    }
    done.SetResult();
}

qv::Future<> RoutineExtensions::Wait(qv::Routine routine) {
    qv::Completion<> done;
    qv::Future<> future = done.GetFuture();
    Start(WaitStep(std::move(routine), done));
    return future;
}

}  // namespace Game
