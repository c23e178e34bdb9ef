#pragma once
namespace Game {

/// What the game knows of the device it runs on.
class DeviceUtil {
public:
    /// Every device we ship to draws the full scene, so none counts as slow.
    static bool IsSlowDevice() { return false; }
};

}  // namespace Game
