// One picture of a busy scene on whatever GL the machine has (the software rasteriser under
// SDL_VIDEODRIVER=offscreen): about 300,000 triangles at 540 x 960 with the sun's shadows and outlines.
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace qv;

namespace {

/// 60 characters of about 5,000 triangles on a track, seen from behind and above; a third of them outlined
/// when asked (the outline hulls add their triangles on top of the scene's).
int64_t BuildBusyScene(Scene& scene, bool outlines) {
    GameObject& cam = scene.CreateObject("Camera");
    cam.SetPosition({0, 7, -8});
    cam.LookAt({0, 0.8f, 8});
    cam.AddComponent<Camera>();
    GameObject& sun = scene.CreateObject("Sun");
    sun.SetEulerAngles({52, 35, 0});
    sun.AddComponent<Sun>();
    scene.CreateObject("Environment").AddComponent<Environment>();

    auto vinyl = std::make_shared<Material>();
    vinyl->gloss = 0.7f;
    auto track = std::make_shared<const MeshData>(MeshShapes::Box({4, 0.3f, 40}, Vec4(0.95f, 0.93f, 1, 1)));
    GameObject& t = scene.CreateObject("Track");
    t.SetPosition({0, -0.3f, 30});
    t.AddComponent<MeshRenderer>(track, vinyl);

    // Distinct meshes, as characters are: instancing must not be what makes this cheap.
    int64_t triangles = int64_t(track->TriangleCount());
    for (int i = 0; i < 60; ++i) {
        auto body = std::make_shared<const MeshData>(
            MeshShapes::Sphere(0.5f, Vec4(0.3f + 0.01f * i, 0.6f, 1 - 0.01f * i, 1), 64, 40));
        triangles += int64_t(body->TriangleCount());
        GameObject& o = scene.CreateObject("Character");
        o.SetPosition({-3.0f + (i % 6) * 1.2f, 0.5f, 1.0f + (i / 6) * 2.2f});
        auto& r = o.AddComponent<MeshRenderer>(body, vinyl);
        if (outlines && i % 3 == 0) r.SetOutline(true, 4);
    }
    return triangles;
}

void RenderFrame(benchmark::State& state) {
    Display display({.size = {540, 960}, .samples = static_cast<int>(state.range(0)), .vsync = false});
    Renderer renderer(display);
    World world(1);
    const int64_t sceneTriangles = BuildBusyScene(world.CreateScene("Busy"), state.range(1) != 0);
    world.Tick();
    renderer.Draw(world, nullptr);  // uploads meshes once, outside the timing
    display.Finish();
    for (auto _ : state) {
        renderer.Draw(world, nullptr);
        display.Finish();
    }
    // QV_BENCH_PICTURES names a folder to write the timed picture into, for comparing looks between changes.
    if (const char* folder = std::getenv("QV_BENCH_PICTURES")) {
        Image picture;
        display.ReadPixels(picture);
        WritePng(picture, std::filesystem::path(folder) / ("RenderFrame-" + std::to_string(state.range(0)) + "-" +
                                                           std::to_string(state.range(1)) + ".png"));
    }
    const RenderStats& s = renderer.Stats();
    state.counters["samples"] = display.Samples();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    // Triangles in the scene; `triangles` also counts the shadow and outline passes.
    state.counters["sceneTriangles"] = static_cast<double>(sceneTriangles);
    state.SetLabel(display.GlVersion());
}

}  // namespace

// Arguments: multisamples asked for, outlines on or off.
BENCHMARK(RenderFrame)
    ->ArgNames({"samples", "outlines"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
