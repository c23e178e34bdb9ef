#pragma once
// Remote values: integers the game registers by name with a default and reads later (A/B variables; a flag is
// a value above 0).
//
//     remote.Register("InGameAds", 0);
//     int mode = remote.Value("InGameAds");
#include <string>
#include <string_view>

namespace qv::platform {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    /// Registering a name again keeps its value and replaces its default.
    virtual void Register(std::string name, int defaultValue) = 0;
    /// Throws std::out_of_range naming the value when it was never registered.
    virtual int Value(std::string_view name) const = 0;
};

}  // namespace qv::platform
