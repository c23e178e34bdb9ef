#pragma once
// A global host for routines that belong to no scene object of their own: static helpers and asset loads.
//
//     Game::RoutineExtensions::Initialize(world);          // once, at start
//     qv::RoutineHandle h = Game::RoutineExtensions::Start(FadeMusic());
//     qv::Future<> done = Game::RoutineExtensions::Wait(LoadMonsters());   // completes after the routine ends
//
// Lifetime: the host is the object "CoroutinesRoot" in a scene of its own, "Persistent", which no scene change
// unloads. Routines on it end when it is destroyed (its world goes, or the process state is reset).
// Starting a routine before Initialize throws std::logic_error.
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>

namespace qv {
class World;
}

namespace Game {

/// The component that owns the global routines; it has no behaviour of its own.
class RoutineRoot : public qv::Component {};

class RoutineExtensions {
public:
    /// Creates the host in `world`; calling it again while the host lives keeps the one there is.
    static void Initialize(qv::World& world);
    /// The host; null before Initialize or once it is gone.
    static RoutineRoot* Host() { return _host.Get(); }

    static qv::RoutineHandle Start(qv::Routine routine);
    static void Stop(qv::RoutineHandle handle) { handle.Stop(); }

    /// Runs `routine`, then `next`.
    static qv::Routine Append(qv::Routine routine, qv::Routine next);
    /// Runs `routine`, then calls `action`.
    static qv::Routine Append(qv::Routine routine, std::function<void()> action);
    /// Starts `routine` on the host; the future completes once it has run to its end (or failed).
    static qv::Future<> Wait(qv::Routine routine);
    /// A routine that waits, a tick at a time, until the future completes.
    template <class T>
    static qv::Routine AsRoutine(qv::Future<T> task) {
        while (!task.IsDone()) co_await qv::NextTick();
    }

    static void ResetForNewProcess() { _host = nullptr; }

private:
    static qv::Routine WaitStep(qv::Routine routine, qv::Completion<> done);
    static inline qv::Handle<RoutineRoot> _host;
};

}  // namespace Game
