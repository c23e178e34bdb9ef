/*
 * Sets the defaults before registering the callback, which captures this object, so the object
 * must still exist when the notification arrives.
 */
#include "game/foundation/abtest/RemoteConfigInitializer.h"

#include "game/foundation/abtest/ABVariables.h"

namespace Game {

RemoteConfigInitializer::RemoteConfigInitializer(IRemoteConfig& config) : _config(config) {
    for (std::string_view name : EnumNames(ABVariables{})) _config.SetDefault(name, 0);
    _config.OnInitialized([this](bool initialized) { _isInitialized = initialized; });
}

}  // namespace Game
