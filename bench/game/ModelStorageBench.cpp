// Saving and loading each model the foundation stores: serialisation plus one committed transaction for a
// save; a read, a parse and a merge for a load. The monsters state holds every monster type of the game.
#include "game/foundation/abtest/ABModel.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/models/MonstersStateModel.h"
#include "game/foundation/storage/StorageUtil.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace {

// A preferences store in a temporary folder of its own, with the storage layer on top. The
// benchmark's name and the process id in the folder's name keep cases and simultaneous runs apart.
struct BenchStore {
    explicit BenchStore(const char* name)
        : folder(std::filesystem::temp_directory_path() / fmt::format("qv-bench-{}-{}", name, ::getpid())) {
        // An earlier process with the same id may have left a folder behind; a run must not start
        // with its data.
        std::filesystem::remove_all(folder);
        store = std::make_unique<qv::PreferencesStore>(folder);
        storage = std::make_unique<Game::StorageUtil>(*store);
    }
    // Takes things down in the reverse order of their making: the storage refers to the store, and
    // the store keeps its files in the folder, so the folder goes last.
    ~BenchStore() {
        storage.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<qv::PreferencesStore> store;
    std::unique_ptr<Game::StorageUtil> storage;
};

std::vector<Game::MonsterType> EveryMonster() {
    std::vector<Game::MonsterType> queue;
    // Starts at 1, so the type with value 0 is left out of the queue.
    for (int type = 1; type < Game::kMonsterTypeCount; ++type) queue.push_back(static_cast<Game::MonsterType>(type));
    return queue;
}

void BM_SavePlayerState(benchmark::State& state) {
    BenchStore bench("player-save");
    // Declared after the store, here and in the cases below, so that the model is destroyed first,
    // while the storage it was given still exists.
    Game::GameModel model(*bench.storage);
    int64_t gems = 0;
    // The count differs on each pass, so every save has a new value to write.
    for (auto _ : state) model.SetGemsCount(++gems);
}
BENCHMARK(BM_SavePlayerState)->Unit(benchmark::kMicrosecond);

void BM_LoadPlayerState(benchmark::State& state) {
    BenchStore bench("player-load");
    Game::GameModel model(*bench.storage);
    // Gives the player a state of its own before the loads are timed.
    model.SetPlayerName("Rin");
    for (auto _ : state) {
        model.LoadPlayerState();
        benchmark::DoNotOptimize(model.GemsBalance);
    }
}
BENCHMARK(BM_LoadPlayerState)->Unit(benchmark::kMicrosecond);

void BM_SaveMonstersState(benchmark::State& state) {
    BenchStore bench("monsters-save");
    Game::MonstersStateModel model(*bench.storage);
    model.Initialize(EveryMonster(), 3);
    for (auto _ : state) {
        // Changes one counter, so that no two saves in a row hold the same state.
        model.ProgressData()[0]->GoodCounter++;
        model.SaveState();
    }
}
BENCHMARK(BM_SaveMonstersState)->Unit(benchmark::kMicrosecond);

void BM_LoadMonstersState(benchmark::State& state) {
    BenchStore bench("monsters-load");
    Game::MonstersStateModel model(*bench.storage);
    const auto queue = EveryMonster();
    model.Initialize(queue, 3);
    // Saved once before the loop, so that each load finds a stored state to merge.
    model.SaveState();
    for (auto _ : state) {
        // Sets the model up again before each load, so that the load does not merge into the
        // result of the one before. The figure therefore includes this call.
        model.Initialize(queue, 3);
        model.LoadState();
        benchmark::DoNotOptimize(model.ProgressData()[0]->State);
    }
}
BENCHMARK(BM_LoadMonstersState)->Unit(benchmark::kMicrosecond);

void BM_SaveABModel(benchmark::State& state) {
    BenchStore bench("ab-save");
    Game::ABModel model(*bench.storage);
    int32_t value = 0;
    for (auto _ : state) {
        // Runs through 1, 2, 3, 0 and round again, so each save differs from the last.
        model.UpdateState(Game::ABVariables::InGameAds, ++value % 4);
        model.SaveState();
    }
}
BENCHMARK(BM_SaveABModel)->Unit(benchmark::kMicrosecond);

void BM_LoadABModel(benchmark::State& state) {
    BenchStore bench("ab-load");
    Game::ABModel model(*bench.storage);
    // Stores a value for the loads to find; as nothing changes it afterwards, each pass reads the
    // same state.
    model.UpdateState(Game::ABVariables::InGameAds, 2);
    model.SaveState();
    for (auto _ : state) {
        model.LoadState();
        benchmark::DoNotOptimize(model.GetValue(Game::ABVariables::InGameAds));
    }
}
BENCHMARK(BM_LoadABModel)->Unit(benchmark::kMicrosecond);

}  // namespace
