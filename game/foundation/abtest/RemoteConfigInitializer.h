#pragma once
// Registers a default of 0 for every A/B variable with the remote configuration and records when it has
// initialised. Made once, when the SDK scene starts.
#include "game/foundation/abtest/IRemoteConfig.h"

namespace Game {

class RemoteConfigInitializer {
public:
    explicit RemoteConfigInitializer(IRemoteConfig& config);
    RemoteConfigInitializer(const RemoteConfigInitializer&) = delete;
    RemoteConfigInitializer& operator=(const RemoteConfigInitializer&) = delete;

    bool IsInitialized() const { return _isInitialized; }
    IRemoteConfig& Config() const { return _config; }

private:
    IRemoteConfig& _config;
    bool _isInitialized = false;
};

}  // namespace Game
