// One save of 20 changed keys: one SQLite transaction in WAL mode with synchronous=FULL (a disk flush).
#include "engine/preferences/PreferencesStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

namespace {

void BM_PreferencesSave20Keys(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("qv-bench-prefs-{}", ::getpid());
    std::filesystem::remove_all(folder);
    {
        qv::PreferencesStore store(folder);
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (int key = 0; key < 20; ++key) store.SetInt(fmt::format("key{}", key), round * 100 + key);
            store.Save();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesSave20Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
