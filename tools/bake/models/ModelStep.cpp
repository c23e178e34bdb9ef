// The "models" bake step: every recipe under content/models/ becomes .glb files under assets/models/, and
// each creature, character and hat also a picture under assets/sprites/portraits/; baked in parallel,
// skipping models whose recipe, plans and parts are unchanged.
#include "engine/render/Display.h"
#include "tools/bake/Baker.h"
#include "tools/bake/models/GlbWriter.h"
#include "tools/bake/models/ModelMesher.h"
#include "tools/bake/models/ModelRecipe.h"
#include "tools/bake/models/NameTable.h"
#include "tools/bake/models/Portrait.h"

#include <fmt/format.h>

#include <atomic>
#include <exception>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace bake::models {

namespace {

// Raise when the mesher or the writer changes what they make from the same recipe.
constexpr const char* kModelFormat = "models/8";
// Pixels a side of a model's picture: sharp in the collection's grid and on the avatars at 1080 x 1920.
constexpr int kPortraitSize = 256;

// Both the stale sweep and the cache use this path, relative to the output root, so a picture's
// file and its cache entry stay in step.
std::string PortraitOutput(const ModelRecipe& recipe) { return "sprites/portraits/" + recipe.name + ".png"; }

// Writes to a ".tmp" file beside the target and renames it over the target last, so a write that
// throws leaves the earlier file as it was. Missing folders are made first.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw BakeError(path.string() + ": cannot be written");
    }
    // The block above has closed the stream by now; some platforms refuse to rename an open file.
    fs::rename(tmp, path);
}

// Runs in three stages: collect the outdated recipes, bake them on worker threads, then record and
// sweep on the calling thread. The cache is touched only outside the workers, so it needs no lock.
void BakeModels(BakeContext& context) {
    fs::path dir = context.content / "models";
    if (!fs::is_directory(dir)) return;
    ModelLibrary library(dir);
    // This hash seeds each recipe's own, so a change to the format string or to one plan or part
    // makes every model outdated.
    uint64_t shared = HashString(kModelFormat);
    for (auto& file : library.SharedFiles()) shared = HashFile(file, shared);

    struct Job {
        ModelRecipe recipe;
        uint64_t hash;
    };
    std::vector<Job> jobs;
    BakeCache cache(context, "models");
    // Filled before the up-to-date check, so outputs of skipped models are in them too; without
    // those, the sweep at the end would not know to keep them.
    std::set<fs::path> models, portraits;
    for (auto& file : library.RecipeFiles()) {
        uint64_t hash = HashFile(file, shared);
        for (auto& recipe : library.Load(file)) {
            std::string output = "models/" + recipe.name + ".glb";
            models.insert(context.out / output);
            if (HasPortrait(recipe)) portraits.insert(context.out / PortraitOutput(recipe));
            // A recipe with a portrait is skipped only when both files are current; otherwise both
            // are baked again.
            if (cache.UpToDate(output, hash) && (!HasPortrait(recipe) || cache.UpToDate(PortraitOutput(recipe), hash))) {
                ++context.skipped;
                continue;
            }
            jobs.push_back({std::move(recipe), hash});
        }
    }

    std::atomic<size_t> next{0};
    std::mutex failed;
    std::exception_ptr error;
    auto work = [&] {
        // The atomic increment gives each index to one worker, so no two bake the same job; a
        // worker ends when its index reaches the job count.
        for (size_t i; (i = next++) < jobs.size();) {
            try {
                BakedModel model = MeshModel(jobs[i].recipe);
                WriteFile(context.out / "models" / (jobs[i].recipe.name + ".glb"), WriteGlb(model));
                if (HasPortrait(jobs[i].recipe)) {
                    fs::path picture = context.out / PortraitOutput(jobs[i].recipe);
                    fs::create_directories(picture.parent_path());
                    qv::WritePng(RenderPortrait(model, kPortraitSize), picture);
                }
            } catch (...) {
                // An exception leaving a thread function would end the process, so the first is
                // kept for the caller. Moving the counter to the end lets other workers finish
                // their current model and take no more.
                std::lock_guard lock(failed);
                if (!error) error = std::current_exception();
                next = jobs.size();
            }
        }
    };
    std::vector<std::thread> threads;
    // With 8 allowed and 3 jobs this gives 3 threads; with no jobs it gives 1, which finds nothing
    // to do.
    int count = std::max(1, std::min<int>(context.jobs, static_cast<int>(jobs.size())));
    for (int t = 0; t < count; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    // Thrown only after every thread has joined, and before any job is recorded, even those whose
    // files were written.
    if (error) std::rethrow_exception(error);
    for (auto& job : jobs) {
        cache.Record("models/" + job.recipe.name + ".glb", job.hash);
        if (HasPortrait(job.recipe)) cache.Record(PortraitOutput(job.recipe), job.hash);
    }
    context.baked += static_cast<int>(jobs.size());
    // What a removed or renamed recipe baked before goes with it.
    for (const char* kind : {"creatures", "characters", "hats", "props"}) RemoveStale(context.out / "models" / kind, ".glb", models);
    RemoveStale(context.out / "sprites" / "portraits", ".png", portraits);

    fs::path names = dir / "names.json";
    if (fs::exists(names)) {
        // Seeded with the format alone, not the shared hash, so editing a plan or part does not
        // redo the name table.
        uint64_t hash = HashFile(names, HashString(kModelFormat));
        if (cache.UpToDate("models/names.json", hash)) {
            ++context.skipped;
        } else {
            WriteFile(context.out / "models" / "names.json", CheckNameTable(names));
            cache.Record("models/names.json", hash);
            ++context.baked;
        }
    }
}

const BakeStep step("models", &BakeModels);

}  // namespace

}  // namespace bake::models
