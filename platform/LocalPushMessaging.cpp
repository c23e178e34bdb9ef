/*
 * Start launches a routine that logs on the next tick whether push is available and, if it is,
 * emits a token through onTokenReceived.
 */
#include "platform/LocalPushMessaging.h"

#include "engine/math/Random.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace qv::platform {

LocalPushMessaging::LocalPushMessaging(World& world, ServiceLog& log, const PushConfig& config, uint64_t seed)
    : _world(world), _log(log), _config(config), _seed(seed) {}

LocalPushMessaging::~LocalPushMessaging() { _routine.Stop(); }

void LocalPushMessaging::Start() {
    _log.Write("push", "Start");
    // Stopping the earlier routine keeps two quick calls from emitting two tokens.
    _routine.Stop();
    _routine = _world.Routines().Start(Resolve(), nullptr, "push.resolve");
}

Routine LocalPushMessaging::Resolve() {
    co_await NextTick();
    const bool available = _config.available;
    _log.Write("push", "DependencyResolved", Json(Json::ObjectType{{"available", Json(available)}}));
    if (!available) co_return;
    // The generator is seeded afresh each time, so starting again in the same run gives the same
    // token.
    Random random(_seed ^ 0x7075736854ull);
    std::string token = fmt::format("local-{:016x}{:016x}", random.NextU64(), random.NextU64());
    _log.Write("push", "TokenReceived", Json(Json::ObjectType{{"given", Json(true)}}));
    onTokenReceived.Emit(token);
}

}  // namespace qv::platform
