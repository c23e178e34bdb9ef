/*
 * Keeps the single host component and the dispatcher that carries callbacks from other threads to
 * the main one. Post queues under a lock, and the host's Update drains the queue each tick. The
 * dispatcher is separate from the host, so queued callbacks survive the host's destruction and
 * wait for the next one.
 */
#include "framework/async/AwaiterRoutineHost.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <cstddef>
#include <iterator>

namespace Zelmo {

namespace {
qv::Handle<AwaiterRoutineHost> gInstance;
}

void MainThreadDispatcher::Post(std::function<void()> callback) {
    std::lock_guard lock(_mutex);
    _posted.push_back(std::move(callback));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(_mutex);
        // Swapping under the lock lets the callbacks run without it, so they can call Post
        // themselves without deadlocking.
        ready.swap(_posted);
    }
    for (size_t i = 0; i < ready.size(); ++i) {
        try {
            ready[i]();
        } catch (...) {
            // A failing callback must not drop the continuations behind it: they run at the next drain, ahead of
            // what was posted meanwhile.
            std::lock_guard lock(_mutex);
            // The + 1 leaves out the callback that threw. If A of A, B, C throws after D was
            // posted, the queue becomes B, C, D.
            _posted.insert(_posted.begin(), std::make_move_iterator(ready.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                           std::make_move_iterator(ready.end()));
            throw;
        }
    }
}

MainThreadDispatcher& AwaiterRoutineHost::SynchronizationContext() {
    static MainThreadDispatcher dispatcher;
    return dispatcher;
}

AwaiterRoutineHost::AwaiterRoutineHost() {
    // A further host does not displace a live one, though its thread is still captured below.
    if (!gInstance) gInstance = this;
    SynchronizationContext().CaptureCurrentThread();
}

AwaiterRoutineHost::~AwaiterRoutineHost() = default;

AwaiterRoutineHost& AwaiterRoutineHost::Instance() {
    AwaiterRoutineHost* host = gInstance.Get();
    // The handle may still resolve while the owner is already marked destroyed, so both are
    // checked.
    if (!host || host->Owner().IsDestroyed()) {
        gInstance.Reset();
        auto& object = qv::World::Current().CreateObject("AwaiterRoutineHost");
        host = &object.AddComponent<AwaiterRoutineHost>();
        gInstance = host;
    }
    return *host;
}

}  // namespace Zelmo
