#pragma once
// The operating system on this machine: `device.system` of the shared config (Android, the system the build
// ships on, unless `service device.system iOS` asks for the other), at release `device.systemVersion`.
#include "platform/DeviceSystem.h"
#include "platform/ServicesConfig.h"

namespace qv::platform {

class LocalDeviceSystem final : public DeviceSystem {
public:
    explicit LocalDeviceSystem(const DeviceConfig& config) : _config(config) {}
    OperatingSystem System() const override { return _config.system; }
    int SystemVersion() const override { return _config.systemVersion; }

private:
    const DeviceConfig& _config;
};

}  // namespace qv::platform
