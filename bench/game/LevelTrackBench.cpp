// What a level load costs the level flow before any object is placed: reading and checking the authored
// levels (once, at start), turning one into world positions, and laying the road's meshes along its track
// (every load).
#include "game/gameplay/effects/EnvironmentLooks.h"
#include "game/gameplay/level/LevelFile.h"
#include "game/gameplay/track/RoadViews.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path kLevels = std::filesystem::path(QV_SOURCE_DIR) / "content/levels";

Game::LevelRules Rules() {
    Game::LevelRules rules;
    rules.Looks = Game::LookNames(
        qv::ReadRecordFile<Game::EnvironmentSettings>(std::filesystem::path(QV_SOURCE_DIR) / "content/settings/EnvironmentSettings.json"));
    return rules;
}

void BM_LoadLevelFiles(benchmark::State& state) {
    const Game::LevelRules rules = Rules();
    for (auto _ : state) {
        Game::LevelsSettings settings;
        Game::LoadLevelFiles(kLevels, settings, rules);
        benchmark::DoNotOptimize(settings.RegularLevels.data());
    }
}
BENCHMARK(BM_LoadLevelFiles)->Unit(benchmark::kMillisecond);

void BM_LevelToWorld(benchmark::State& state) {
    const Game::LevelFile file = Game::ReadLevelFile(kLevels / "Regular_05.json", Rules());
    for (auto _ : state) benchmark::DoNotOptimize(file.ToLevelData());
}
BENCHMARK(BM_LevelToWorld)->Unit(benchmark::kMicrosecond);

void BM_RoadMeshes(benchmark::State& state) {
    const qv::Spline spline = Game::ReadLevelFile(kLevels / "Regular_05.json", Rules()).BuildSpline();
    size_t vertices = 0;
    for (auto _ : state) {
        const qv::MeshData deck = Game::RoadView::DeckMesh(spline);
        const qv::MeshData trim = Game::RoadView::TrimMesh(spline);
        const qv::MeshData rails = Game::RoadView::RailsMesh(spline);
        vertices = deck.positions.size() + trim.positions.size() + rails.positions.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["metres"] = spline.Length();
}
BENCHMARK(BM_RoadMeshes)->Unit(benchmark::kMillisecond);

}  // namespace
