#pragma once
// In-world boards on this machine: a textured quad reading "AD BOARD - placeholder", delivered
// `boards.deliverSeconds` after creation (never, when negative).
//
// Lifetime: boards belong to their parents; the provider's routines stop on destruction.
#include "engine/render/Material.h"
#include "engine/routines/Routine.h"
#include "platform/InWorldAds.h"
#include "platform/ServiceLog.h"
#include "platform/ServicesConfig.h"

#include <vector>

namespace qv::platform {

class LocalInWorldAds final : public InWorldAds {
public:
    LocalInWorldAds(World& world, ServiceLog& log, const BoardsConfig& config);
    ~LocalInWorldAds() override;
    LocalInWorldAds(const LocalInWorldAds&) = delete;
    LocalInWorldAds& operator=(const LocalInWorldAds&) = delete;

    GameObject& CreateBoard(GameObject& parent, float width, float height, std::function<void()> delivered) override;

private:
    Routine Deliver(Handle<GameObject> board, std::function<void()> delivered);

    World& _world;
    ServiceLog& _log;
    const BoardsConfig& _config;
    MaterialPtr _material;
    std::vector<RoutineHandle> _routines;
};

}  // namespace qv::platform
