#pragma once
// The resources folder behind asset references: loads an asset of a type by its load path, answering on a
// later tick, and unloads one. The game installs its provider at start; tests install their own.
//
// Lifetime: process-wide. Install(nullptr) or ResetForNewProcess() removes it; a reference loading with no
// provider fails with its usual error.
#include <memory>
#include <string>
#include <typeindex>

namespace Game {

/// One asynchronous load: done once the provider answered; Asset is empty when nothing of that type was found.
struct ResourceRequest {
    bool IsDone = false;
    std::shared_ptr<void> Asset;
};

class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    virtual std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, std::type_index type) = 0;
    /// A hint that a load of `path` will soon be asked for: a provider may start reading it now, so that the
    /// load, still answered on the tick after it is asked, finds the work done. Answers nothing and changes
    /// nothing the game can see; a provider that reads nothing ahead ignores it.
    virtual void Prefetch(const std::string& path, std::type_index type) {}
    /// Frees the provider's copy of a loaded asset; holders of the shared asset keep theirs.
    virtual void Unload(const std::shared_ptr<void>& asset) = 0;

    static ResourceProvider* Current() { return _current; }
    static void Install(ResourceProvider* provider) { _current = provider; }
    static void ResetForNewProcess() { _current = nullptr; }

private:
    static inline ResourceProvider* _current = nullptr;
};

}  // namespace Game
