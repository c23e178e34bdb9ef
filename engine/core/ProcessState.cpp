/*
 * Keeps a process-wide list of named callbacks that ResetAll runs in turn. The log and the shared
 * random generator are reset first, so callbacks start from the default log and the new seed.
 */
#include "engine/core/ProcessState.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

#include <vector>

namespace qv {
namespace {

struct ResetEntry {
    int id;
    std::string name;
    ProcessState::Reset reset;
};

struct Registry {
    std::vector<ResetEntry> entries;
    int nextId = 1;
};

Registry& Resets() {
    static Registry registry;
    return registry;
}

}  // namespace

int ProcessState::AddReset(std::string name, Reset reset) {
    auto& registry = Resets();
    registry.entries.push_back({registry.nextId, std::move(name), std::move(reset)});
    return registry.nextId++;
}

void ProcessState::RemoveReset(int id) {
    std::erase_if(Resets().entries, [id](const ResetEntry& e) { return e.id == id; });
}

void ProcessState::ResetAll(uint64_t seed) {
    Log::ResetSinks();
    SharedRandom().Seed(seed);
    for (auto& entry : Resets().entries) {
        // Caught entry by entry, so one reset that throws a std::exception is logged by name and
        // the later ones still run.
        try {
            entry.reset();
        } catch (const std::exception& e) {
            Log::Error("[ProcessState] reset of {} failed: {}", entry.name, e.what());
        }
    }
}

}  // namespace qv
