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
        MeshSimplifier::Simplified coarse =
            MeshSimplifier::Collapse(mesh, static_cast<size_t>(float(kept) * kStepRatio));
        const size_t triangles = coarse.mesh.TriangleCount();
        // Nothing more would go without tearing the surface open: the copies end here.
        if (triangles == 0 || float(triangles) > kKeepRatio * float(kept)) break;
        kept = triangles;
        // Each copy is made from the full mesh, so its error is its own; a coarser copy never claims less.
        const float error = std::max(coarse.error, levels.empty() ? 0.0f : levels.back().error);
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
        if (it->second.state == State::Done) _held -= it->second.bytes;
        it = _entries.erase(it);
    }
}

void DetailLevels::Queue(const MeshPtr& mesh, Entry& entry) {
    if (entry.state == State::Done) _held -= entry.bytes;
    entry = Entry{mesh, State::Queued, {}, 0, ++_serial};
    _queue.push_back(mesh);
}

void DetailLevels::Request(const MeshPtr& mesh) {
    if (!mesh || !Wants(*mesh)) return;
    {
        std::lock_guard lock(_mutex);
        if (++_requestsSinceSweep >= 64) {
            DropFreed();
            _requestsSinceSweep = 0;
        }
        // A freed mesh's address can come back with another mesh: such an entry is not this mesh's.
        auto it = _entries.find(mesh.get());
        if (it != _entries.end() && it->second.source.lock() == mesh) return;  // queued, waiting or taken
        Queue(mesh, _entries[mesh.get()]);
    }
    _wake.notify_one();
}

std::optional<DetailLevels::Finished> DetailLevels::Take(const MeshPtr& mesh) {
    if (!mesh) return std::nullopt;
    {
        std::lock_guard lock(_mutex);
        auto it = _entries.find(mesh.get());
        if (it == _entries.end() || it->second.source.lock() != mesh) {
            Queue(mesh, _entries[mesh.get()]);  // never asked for, or asked for by a mesh since freed
        } else if (Entry& entry = it->second; entry.state == State::Done) {
            Finished result = std::move(entry.result);
            _held -= entry.bytes;
            entry.result = {};
            entry.bytes = 0;
            entry.state = State::Taken;
            return result;
        } else if (entry.state == State::Taken) {
            Queue(mesh, entry);  // taken before, by another renderer
        } else {
            return std::nullopt;  // being made
        }
    }
    _wake.notify_one();
    return std::nullopt;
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
        MeshPtr mesh = _queue.front().lock();
        _queue.pop_front();
        if (!mesh) {
            if (_queue.empty()) _idle.notify_all();
            continue;  // freed while queued; its entry goes at the next sweep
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
            _held += it->second.bytes;
            _finishedOrder.emplace_back(mesh.get(), it->second.serial);
            KeepWithinBudget();
        }
        _busy = false;
        mesh.reset();  // let go under the lock: a last owner here frees the mesh on this thread, harmlessly
        if (_queue.empty()) _idle.notify_all();
    }
}

}  // namespace qv
