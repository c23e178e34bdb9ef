/*
 * Serves integer settings by name from the platform's remote config, and answers initialization
 * callbacks from the world's tick rather than inside OnInitialized.
 */
#include "app/RemoteConfigBridge.h"

#include <stdexcept>
#include <string>

namespace Game {

RemoteConfigBridge::RemoteConfigBridge(qv::World& world, qv::platform::RemoteConfig& remote) : _world(world), _remote(remote) {
    _world.AddSystem(*this);
}

RemoteConfigBridge::~RemoteConfigBridge() { _world.RemoveSystem(*this); }

bool RemoteConfigBridge::HasValue(std::string_view name) const {
    try {
        (void)_remote.Value(name);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

void RemoteConfigBridge::SetDefault(std::string_view name, int value) { _remote.Register(std::string(name), value); }

// An unknown name reads as 0; only HasValue tells it from a stored 0.
int RemoteConfigBridge::GetInt(std::string_view name) const { return HasValue(name) ? _remote.Value(name) : 0; }

void RemoteConfigBridge::OnInitialized(std::function<void(bool)> callback) {
    if (callback) _waiting.push_back(std::move(callback));
}

void RemoteConfigBridge::EndOfTick() {
    if (_waiting.empty()) {
        _due = false;
        return;
    }
    // The first tick end that finds callbacks only arms the flag; the next delivers them all,
    // including later arrivals.
    if (!_due) {
        _due = true;
        return;
    }
    _due = false;
    // Emptied before the calls, so a callback may register another without disturbing this loop.
    auto answered = std::move(_waiting);
    _waiting.clear();
    for (auto& callback : answered) callback(true);
}

}  // namespace Game
