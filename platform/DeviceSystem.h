#pragma once
// The phone's operating system, for the few behaviours that differ between the two systems the game ships
// on (a popup only one of them shows, a feedback only one of them has).
//
//     settings.IsAvailable = services.Device().System() == qv::platform::OperatingSystem::Android;
#include "engine/serialization/Record.h"

namespace qv::platform {

QV_ENUM(OperatingSystem, Android, iOS)

class DeviceSystem {
public:
    virtual ~DeviceSystem() = default;
    virtual OperatingSystem System() const = 0;
    /// The interface level of the system's release (on Android, 26 for version 8); features that older
    /// releases lack take another path below theirs.
    virtual int SystemVersion() const = 0;
    bool IsAndroid() const { return System() == OperatingSystem::Android; }
    bool IsIOS() const { return System() == OperatingSystem::iOS; }
};

}  // namespace qv::platform
