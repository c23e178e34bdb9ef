#include "engine/render/DetailLevels.h"

#include "engine/render/MeshSimplifier.h"

#include <exception>
#include <utility>

namespace qv {

DetailLevels::DetailLevels() : _worker([this] { Run(); }) {}

DetailLevels::~DetailLevels() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _worker.join();
}

std::vector<DetailLevels::Level> DetailLevels::Build(const MeshData& mesh) {
    std::vector<Level> levels;
    if (mesh.positions.empty() || !Wants(mesh)) return levels;
    Vec3 lo = mesh.positions[0], hi = lo;
    for (const Vec3& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float diagonal = glm::length(hi - lo);
    size_t kept = mesh.TriangleCount();
    for (float cells : {64.0f, 45.0f, 32.0f, 22.0f, 16.0f, 11.0f, 8.0f}) {
        const float cell = diagonal / cells;
        if (!(cell > 0)) break;
        MeshData coarse = MeshSimplifier::Cluster(mesh, cell);
        const size_t triangles = coarse.TriangleCount();
        if (triangles == 0) break;
        if (float(triangles) > kKeepRatio * float(kept)) continue;
        kept = triangles;
        levels.push_back({cell, std::move(coarse)});
    }
    return levels;
}

void DetailLevels::Queue(MeshPtr mesh) {
    if (!mesh) return;
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(mesh));
    }
    _wake.notify_one();
}

std::vector<DetailLevels::Finished> DetailLevels::TakeFinished() {
    std::lock_guard lock(_mutex);
    return std::exchange(_finished, {});
}

void DetailLevels::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void DetailLevels::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        if (_stop) return;
        MeshPtr mesh = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        lock.unlock();
        Finished done{mesh, {}, {}};
        try {
            done.levels = Build(*mesh);
        } catch (const std::exception& e) {
            done.error = e.what();  // the mesh keeps drawing at full detail
        }
        lock.lock();
        _finished.push_back(std::move(done));
        _busy = false;
        if (_queue.empty()) _idle.notify_all();
    }
}

}  // namespace qv
