#pragma once
// The A/B variables' view of the platform's remote values. Initialisation completes at the end of the tick
// after the first request, as a remote service answers later, never inside the call.
//
//     Game::RemoteConfigBridge bridge(world, services.Remote());
//     Game::RemoteConfigInitializer initializer(bridge);
//
// Lifetime: registered with the world as a system while it lives; destroy it before the world.
#include "engine/scene/World.h"
#include "game/foundation/abtest/IRemoteConfig.h"
#include "platform/RemoteConfig.h"

#include <functional>
#include <vector>

namespace Game {

class RemoteConfigBridge final : public IRemoteConfig, public qv::WorldSystem {
public:
    RemoteConfigBridge(qv::World& world, qv::platform::RemoteConfig& remote);
    ~RemoteConfigBridge() override;
    RemoteConfigBridge(const RemoteConfigBridge&) = delete;
    RemoteConfigBridge& operator=(const RemoteConfigBridge&) = delete;

    bool HasValue(std::string_view name) const override;
    void SetDefault(std::string_view name, int value) override;
    int GetInt(std::string_view name) const override;
    void OnInitialized(std::function<void(bool)> callback) override;

    void EndOfTick() override;

private:
    qv::World& _world;
    qv::platform::RemoteConfig& _remote;
    std::vector<std::function<void(bool)>> _waiting;
    bool _due = false;  // the requests of an earlier tick are answered at this tick's end
};

}  // namespace Game
