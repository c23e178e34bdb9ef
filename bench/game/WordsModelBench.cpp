// The daily word's countdown is saved with its model once a second of play: what that second costs, the
// model's text and one committed transaction.
#include "engine/core/GameEnvironment.h"
#include "game/features/words/WordsModel.h"
#include "game/foundation/storage/StorageUtil.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

namespace {

void BM_SaveWordsCountdown(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("qv-bench-words-{}", ::getpid());
    std::filesystem::remove_all(folder);
    {
        qv::PreferencesStore store(folder);
        Game::StorageUtil storage(store);
        qv::GameEnvironment environment;
        Game::WordsModel model(storage, environment);
        model.CurrentWordIndex = 3;
        model.RemainingSeconds = 86400;
        for (auto _ : state) {
            --model.RemainingSeconds;
            model.Save();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveWordsCountdown)->Unit(benchmark::kMicrosecond);

}  // namespace
