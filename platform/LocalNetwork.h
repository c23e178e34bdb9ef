#pragma once
// Reachability on this machine: `network.reachable` of the shared config, which `service network.reachable
// false` turns off. Nothing is sent to find out.
#include "platform/Network.h"
#include "platform/ServicesConfig.h"

namespace qv::platform {

class LocalNetwork final : public Network {
public:
    explicit LocalNetwork(const NetworkConfig& config) : _config(config) {}
    bool IsReachable() const override { return _config.reachable; }

private:
    const NetworkConfig& _config;
};

}  // namespace qv::platform
