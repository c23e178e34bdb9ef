#pragma once
// Push messaging on this machine: Start hands out a token made from the game's seed on the next tick when
// `push.available`, and nothing otherwise. The token never reaches the log.
//
// Lifetime: its routine stops on destruction.
#include "engine/routines/Routine.h"
#include "platform/PushMessaging.h"
#include "platform/ServiceLog.h"
#include "platform/ServicesConfig.h"

#include <cstdint>

namespace qv {
class World;
}

namespace qv::platform {

class LocalPushMessaging final : public PushMessaging {
public:
    LocalPushMessaging(World& world, ServiceLog& log, const PushConfig& config, uint64_t seed);
    ~LocalPushMessaging() override;
    LocalPushMessaging(const LocalPushMessaging&) = delete;
    LocalPushMessaging& operator=(const LocalPushMessaging&) = delete;

    void Start() override;

private:
    Routine Resolve();

    World& _world;
    ServiceLog& _log;
    const PushConfig& _config;
    uint64_t _seed;
    RoutineHandle _routine;
};

}  // namespace qv::platform
