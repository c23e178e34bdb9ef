/*
 * Keeps handlers in a map by key. Set passes the value on unchecked, so judging it is up to the
 * handler, whose exceptions reach Set's caller.
 */
#include "engine/core/ServiceOverrides.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace qv {

void ServiceOverrides::Register(std::string key, std::string values, Handler handler) {
    _entries.insert_or_assign(std::move(key), Entry{std::move(values), std::move(handler)});
}

void ServiceOverrides::Unregister(std::string_view key) {
    // An unknown key is ignored here, unlike in Set.
    if (auto found = _entries.find(key); found != _entries.end()) _entries.erase(found);
}

void ServiceOverrides::Set(std::string_view key, std::string_view value) {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        // The map is ordered, so the message lists the keys sorted: with only ads.fill registered,
        // setting ads.fil ends in "(known: ads.fill)".
        auto keys = Keys();
        throw std::invalid_argument(fmt::format("unknown service key '{}' (known: {})", key,
                                                keys.empty() ? std::string("none") : fmt::format("{}", fmt::join(keys, ", "))));
    }
    // Copied: the handler may unregister itself.
    Handler handler = found->second.handler;
    handler(value);
}

std::vector<std::string> ServiceOverrides::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _entries) keys.push_back(key);
    return keys;
}

}  // namespace qv
