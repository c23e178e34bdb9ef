#pragma once
// What the A/B variables need of the publisher's remote configuration: integer values by name, defaults,
// and one notification when it has initialised. The platform layer's provider implements it.
#include <functional>
#include <string_view>

namespace Game {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual bool HasValue(std::string_view name) const = 0;
    /// Adds a default, or overrides the default of a value the table already holds.
    virtual void SetDefault(std::string_view name, int value) = 0;
    /// The remote value when it arrived, otherwise the default.
    virtual int GetInt(std::string_view name) const = 0;
    /// Called once, on the main thread, with whether initialisation succeeded.
    virtual void OnInitialized(std::function<void(bool)> callback) = 0;
};

}  // namespace Game
