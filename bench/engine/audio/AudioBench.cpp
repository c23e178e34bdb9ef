// What sound costs the main thread: starting a one-shot, and baking the recipes.
#include "engine/audio/Audio.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A one-shot on a free channel, then its stop: what a gem pick-up costs each time it sounds.
void BM_PlayOneShot(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto file = std::filesystem::temp_directory_path() / "qv_bench_tone.wav";
    std::vector<int16_t> tone(11025);
    // The phase grows 0.05 radians a sample, about 351 Hz at 44,100 samples a second; the peak of
    // 6000 stays well inside 16 bits.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = int16_t(6000 * std::sin(i * 0.05));
    qv::WriteWav(file, tone, 44100);
    qv::Audio audio;
    qv::SoundClipPtr clip = audio.LoadClip(file);
    float pitch = 0.95f;
    for (auto _ : state) {
        qv::SoundVoice voice = audio.Play(clip, 0.8f, pitch);
        audio.Stop(voice);
        // Climbs from 0.95 in steps of 0.01 until it has passed 1.05, then starts again, so
        // successive plays ask for different pitches.
        pitch = pitch > 1.05f ? 0.95f : pitch + 0.01f;
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_PlayOneShot);

void BM_RenderRecipe(benchmark::State& state, const char* name) {
    std::string text = ReadText(std::filesystem::path(QV_SOURCE_DIR) / "content/sounds" / name);
    // Read and parsed before the loop, so that the figure holds the rendering alone.
    qv::SoundRecipe recipe = qv::SoundRecipe::Parse(text, name);
    for (auto _ : state) benchmark::DoNotOptimize(qv::RenderSound(recipe));
    // The length of the rendered sound, to set against the time it took to render.
    state.counters["audioSeconds"] = recipe.Length();
}
BENCHMARK_CAPTURE(BM_RenderRecipe, collect_gem, "collect_gem.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderRecipe, music_main, "music_main.json")->Unit(benchmark::kMillisecond);

}  // namespace
