#pragma once
// The scene object that runs awaiter routines, and the main thread's dispatcher.
//
// One host lives per process, made on first use in the current world's active scene and made again when it
// has been destroyed. Create it on the main thread: it takes the creating thread as the main thread.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Zelmo {

/// Callbacks posted from any thread, run on the main thread.
class MainThreadDispatcher {
public:
    void Post(std::function<void()> callback);
    /// Runs what was posted before the call; callbacks posted meanwhile wait for the next drain. When one throws,
    /// the error propagates and the callbacks after it stay queued.
    void Drain();
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    void CaptureCurrentThread() { _mainThread = std::this_thread::get_id(); }

private:
    std::mutex _mutex;  // the only lock in the framework: other threads post here
    std::vector<std::function<void()>> _posted;
    std::thread::id _mainThread = std::this_thread::get_id();
};

class AwaiterRoutineHost : public qv::Component {
public:
    AwaiterRoutineHost();
    ~AwaiterRoutineHost() override;

    /// The live host, made when there is none.
    static AwaiterRoutineHost& Instance();
    /// The main thread's dispatcher; it outlives hosts.
    static MainThreadDispatcher& SynchronizationContext();

    /// Starts an awaiter's routine on the host.
    template <class A>
    void StartAwaiterRoutine(A& awaiter) {
        awaiter.Started(Owner().StartRoutine(awaiter.MakeRoutine()));
    }
    template <class A>
    void StopAwaiterRoutine(A& awaiter) {
        awaiter.Stop();
    }

protected:
    void Update() override { SynchronizationContext().Drain(); }
};

}  // namespace Zelmo
