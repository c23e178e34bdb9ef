#include "framework/async/AwaiterRoutineHost.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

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
        ready.swap(_posted);
    }
    for (auto& callback : ready) callback();
}

MainThreadDispatcher& AwaiterRoutineHost::SynchronizationContext() {
    static MainThreadDispatcher dispatcher;
    return dispatcher;
}

AwaiterRoutineHost::AwaiterRoutineHost() {
    if (!gInstance) gInstance = this;
    SynchronizationContext().CaptureCurrentThread();
}

AwaiterRoutineHost::~AwaiterRoutineHost() = default;

AwaiterRoutineHost& AwaiterRoutineHost::Instance() {
    AwaiterRoutineHost* host = gInstance.Get();
    if (!host || host->Owner().IsDestroyed()) {
        gInstance.Reset();
        auto& object = qv::World::Current().CreateObject("AwaiterRoutineHost");
        host = &object.AddComponent<AwaiterRoutineHost>();
        gInstance = host;
    }
    return *host;
}

}  // namespace Zelmo
