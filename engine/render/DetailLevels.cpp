#include "engine/render/DetailLevels.h"

#include "engine/render/MeshSimplifier.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace qv {

DetailLevels& DetailLevels::Shared() {
    static DetailLevels shared;
    return shared;
}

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
    size_t kept = mesh.TriangleCount();
    while (levels.size() < kMaxLevels && kept >= 2 * kFewestTriangles) {
        // Each copy is made from the one before, a fraction of the work of starting from the full mesh each time
        // (which took three times as long, and left the first pictures of a level drawing full meshes while
        // their copies waited). Its error is measured against that copy, not the full mesh: on the game's
        // models it reads 0.93 to 0.97 of the full mesh's at the median, so it is raised by kChainedError.
        const MeshData& from = levels.empty() ? mesh : levels.back().mesh;
        MeshSimplifier::Simplified coarse =
            MeshSimplifier::Collapse(from, static_cast<size_t>(float(kept) * kStepRatio));
        const size_t triangles = coarse.mesh.TriangleCount();
        // Nothing more would go without tearing the surface open: the copies end here.
        if (triangles == 0 || float(triangles) > kKeepRatio * float(kept)) break;
        kept = triangles;
        // A coarser copy never claims to stray less than the one it was made from.
        const float error = levels.empty() ? coarse.error : std::max(coarse.error * kChainedError, levels.back().error);
        levels.push_back({error, std::move(coarse.mesh)});
    }
    return levels;
}

namespace {

size_t Bytes(const DetailLevels::Finished& done) {
    size_t bytes = 0;
    for (const DetailLevels::Level& level : done.levels) {
        const MeshData& m = level.mesh;
        bytes += m.positions.size() * sizeof(Vec3) + m.normals.size() * sizeof(Vec3) + m.colors.size() * sizeof(Vec4) +
                 m.uvs.size() * sizeof(Vec2) + m.joints.size() * sizeof(m.joints[0]) +
                 m.weights.size() * sizeof(Vec4) + m.indices.size() * sizeof(uint32_t);
    }
    return bytes;
}

}  // namespace

void DetailLevels::KeepWithinBudget() {
    // The newest stays, whatever its size: dropping it would only have it made again.
    while (_held > kHeldBytes && _finishedOrder.size() > 1) {
        auto [key, serial] = _finishedOrder.front();
        _finishedOrder.pop_front();
        auto it = _entries.find(key);
        if (it == _entries.end() || it->second.serial != serial || it->second.state != State::Done) continue;
        _held -= it->second.bytes;
        _entries.erase(it);  // asked for again when it is drawn
    }
    // Records of copies taken since, or dropped, go too.
    while (!_finishedOrder.empty()) {
        auto it = _entries.find(_finishedOrder.front().first);
        if (it != _entries.end() && it->second.serial == _finishedOrder.front().second &&
            it->second.state == State::Done)
            break;
        _finishedOrder.pop_front();
    }
}

void DetailLevels::DropFreed() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        if (Held(it->second)) _held -= it->second.bytes;
        it = _entries.erase(it);
    }
}

void DetailLevels::Queue(const MeshPtr& mesh, Entry& entry, bool drawn) {
    if (Held(entry)) _held -= entry.bytes;
    entry = Entry{mesh, State::Queued, {}, 0, ++_serial, drawn};
    (drawn ? _drawn : _queue).push_back(mesh);
}

void DetailLevels::PictureDrawn() {
    std::lock_guard lock(_mutex);
    _lastPicture = std::chrono::steady_clock::now();
}

void DetailLevels::Request(const MeshPtr& mesh) {
    if (!mesh || !Wants(*mesh)) return;
    {
        std::lock_guard lock(_mutex);
        if (_lastPicture == std::chrono::steady_clock::time_point{} ||
            std::chrono::steady_clock::now() - _lastPicture > std::chrono::duration<double>(kAskAheadSeconds))
            return;
        if (++_requestsSinceSweep >= 64) {
            DropFreed();
            _requestsSinceSweep = 0;
        }
        // A freed mesh's address can come back with another mesh: such an entry is not this mesh's.
        auto it = _entries.find(mesh.get());
        if (it != _entries.end() && it->second.source.lock() == mesh) return;  // queued, waiting or taken
        Queue(mesh, _entries[mesh.get()], false);
    }
    _wake.notify_one();
}

std::optional<DetailLevels::Finished> DetailLevels::Take(const MeshPtr& mesh) {
    if (!mesh) return std::nullopt;
    {
        std::lock_guard lock(_mutex);
        auto it = _entries.find(mesh.get());
        if (it == _entries.end() || it->second.source.lock() != mesh) {
            // Never asked for, dropped while it waited, or asked for by a mesh since freed.
            Queue(mesh, _entries[mesh.get()], true);
        } else if (Entry& entry = it->second; entry.state == State::Done) {
            Finished result = std::move(entry.result);
            if (Held(entry)) _held -= entry.bytes;
            entry.result = {};
            entry.bytes = 0;
            entry.state = State::Taken;
            return result;
        } else if (entry.state == State::Taken) {
            Queue(mesh, entry, true);  // taken before, by another renderer
        } else if (!entry.drawn) {
            // Waiting behind meshes that nothing draws yet: this one moves ahead of them.
            entry.drawn = true;
            _drawn.push_back(mesh);
        } else {
            return std::nullopt;  // being made, or already ahead
        }
    }
    _wake.notify_one();
    return std::nullopt;
}

void DetailLevels::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _drawn.empty() && !_busy; });
}

void DetailLevels::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queue.empty() || !_drawn.empty(); });
        if (_stop) return;
        // What a renderer already draws at full detail goes first.
        std::deque<std::weak_ptr<const MeshData>>& from = _drawn.empty() ? _queue : _drawn;
        MeshPtr mesh = from.front().lock();
        from.pop_front();
        auto queued = mesh ? _entries.find(mesh.get()) : _entries.end();
        if (queued == _entries.end() || queued->second.source.lock() != mesh || queued->second.state != State::Queued) {
            // Freed while queued (its entry goes at the next sweep), or made already from the other line.
            if (_queue.empty() && _drawn.empty()) _idle.notify_all();
            continue;
        }
        _busy = true;
        lock.unlock();
        Finished done;
        try {
            done.levels = Build(*mesh);
        } catch (const std::exception& e) {
            done.error = e.what();  // the mesh keeps drawing at full detail
        }
        lock.lock();
        auto it = _entries.find(mesh.get());
        if (it != _entries.end() && it->second.source.lock() == mesh && it->second.state == State::Queued) {
            it->second.state = State::Done;
            it->second.bytes = Bytes(done);
            it->second.result = std::move(done);
            // Copies a renderer asked for are taken at its next picture: only the others wait within the budget.
            if (Held(it->second)) {
                _held += it->second.bytes;
                _finishedOrder.emplace_back(mesh.get(), it->second.serial);
                KeepWithinBudget();
            }
        }
        _busy = false;
        mesh.reset();  // let go under the lock: a last owner here frees the mesh on this thread, harmlessly
        if (_queue.empty() && _drawn.empty()) _idle.notify_all();
    }
}

}  // namespace qv
