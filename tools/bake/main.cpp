// bake --content DIR --out DIR [--cache DIR] [--jobs N] [--force] [--only STEP]
#include "tools/bake/Baker.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    CLI::App app{"Bakes content recipes into assets"};
    bake::BakeContext context;
    std::string content, out, cache, only;
    app.add_option("--content", content, "the content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "the assets folder to write")->required();
    app.add_option("--cache", cache, "folder for the hashes of baked inputs");
    auto* jobs = app.add_option("--jobs", context.jobs, "parallel jobs (default: one a core)")->check(CLI::Range(1, 256));
    app.add_flag("--force", context.force, "bake everything again");
    app.add_option("--only", only, "run one step");
    CLI11_PARSE(app, argc, argv);
    if (jobs->count() == 0) context.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    context.content = content;
    context.out = out;
    context.cache = cache.empty() ? context.out / ".cache" : bake::fs::path(cache);
    bake::fs::create_directories(context.out);

    auto start = std::chrono::steady_clock::now();
    try {
        for (auto& [name, run] : bake::BakeStep::All()) {
            if (!only.empty() && name != only) continue;
            run(context);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bake: %s\n", e.what());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("bake: %d baked, %d up to date, %.2f s\n", context.baked, context.skipped, seconds);
    return 0;
}
