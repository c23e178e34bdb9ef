#pragma once
// Named switches by which a test changes how an outside-service provider behaves ("ads.fill" "none").
// Each provider registers the keys it understands; setting any other key is an error, so a script with a
// misspelt key fails instead of testing nothing.
//
//     env.services.Register("ads.fill", "always|none|late", [this](std::string_view v) { SetFill(v); });
//     env.services.Set("ads.fill", "none");      // calls the handler; it throws on a value it refuses
//
// Lifetime: a handler must be removed (Unregister) before the object it calls is destroyed.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ServiceOverrides {
public:
    using Handler = std::function<void(std::string_view value)>;

    /// `values` describes what the key accepts, for messages. Registering a key twice replaces it.
    void Register(std::string key, std::string values, Handler handler);
    void Unregister(std::string_view key);
    /// Throws std::invalid_argument naming the key and the known keys when it is not registered.
    void Set(std::string_view key, std::string_view value);
    bool Has(std::string_view key) const { return _entries.find(key) != _entries.end(); }
    std::vector<std::string> Keys() const;
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        std::string values;
        Handler handler;
    };
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace qv
