#pragma once
// Resets what lives for the whole process, so that one test process can start the game many times:
// log sinks, the shared random generator, and every cache or registry that registers a reset here.
//
//     // in an asset cache's source file:
//     const int kCacheReset = qv::ProcessState::AddReset("model cache", [] { ModelCache().clear(); });
//
//     qv::ProcessState::ResetAll(seed);     // before starting the game again
//
// Resets run in the order they were added. A reset may not add or remove resets.
#include <cstdint>
#include <functional>
#include <string>

namespace qv {

class ProcessState {
public:
    using Reset = std::function<void()>;

    /// Returns an id for RemoveReset.
    static int AddReset(std::string name, Reset reset);
    static void RemoveReset(int id);
    /// Restores the log's default sink, seeds the shared random generator with `seed`, then runs every reset.
    static void ResetAll(uint64_t seed = 0);
};

}  // namespace qv
