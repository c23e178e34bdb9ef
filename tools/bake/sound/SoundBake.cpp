// Bakes content/sounds/*.json into 16-bit WAV files under sounds/, and sounds/sounds.json, which lists each
// sound's files: {"collect_gem": ["sounds/collect_gem_1.wav", ...], ...}. A recipe with one variant gives
// sounds/NAME.wav; with n variants NAME_1.wav .. NAME_n.wav.
#include "tools/bake/Baker.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace bake {

namespace {

// Raise when the synthesiser's output changes, so every sound is baked again.
constexpr const char* kSynthVersion = "synth 2";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> OutputsOf(const std::string& name, int variants) {
    std::vector<std::string> outputs;
    if (variants == 1) outputs.push_back("sounds/" + name + ".wav");
    for (int v = 1; variants > 1 && v <= variants; ++v) outputs.push_back(fmt::format("sounds/{}_{}.wav", name, v));
    return outputs;
}

void BakeSounds(BakeContext& context) {
    fs::path folder = context.content / "sounds";
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> recipes;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") recipes.push_back(entry.path());
    std::sort(recipes.begin(), recipes.end());

    BakeCache cache(context, "sounds");
    nlohmann::json manifest = nlohmann::json::object();
    std::set<fs::path> produced;
    for (const fs::path& file : recipes) {
        std::string name = file.stem().string();
        std::string text = ReadText(file);
        std::string where = fs::relative(file, context.content.parent_path()).string();
        qv::SoundRecipe recipe;
        try {
            recipe = qv::SoundRecipe::Parse(text, where);
        } catch (const qv::SoundRecipeError& e) {
            throw BakeError(e.what());
        }
        uint64_t hash = HashString(text, HashString(kSynthVersion));
        std::vector<std::string> outputs = OutputsOf(name, recipe.variants);
        manifest[name] = outputs;
        for (auto& out : outputs) produced.insert(context.out / out);
        bool upToDate = std::all_of(outputs.begin(), outputs.end(),
                                    [&](const std::string& out) { return cache.UpToDate(out, hash); });
        if (upToDate) {
            context.skipped += static_cast<int>(outputs.size());
            continue;
        }
        for (int v = 0; v < recipe.variants; ++v) {
            qv::WriteWav(context.out / outputs[static_cast<size_t>(v)], qv::RenderSound(recipe, v), qv::kSynthRate);
            cache.Record(outputs[static_cast<size_t>(v)], hash);
            ++context.baked;
        }
    }
    fs::create_directories(context.out / "sounds");
    std::string listing = manifest.dump(2) + "\n";
    fs::path list = context.out / "sounds" / "sounds.json";
    if (!fs::exists(list) || ReadText(list) != listing) std::ofstream(list, std::ios::binary) << listing;
    // A sound that gained variants leaves its single file behind, and a removed recipe all of its own.
    RemoveStale(context.out / "sounds", ".wav", produced);
}

BakeStep sounds("sounds", &BakeSounds);

}  // namespace

}  // namespace bake
