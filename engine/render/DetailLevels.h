#pragma once
// Coarser copies of dense meshes, made on a worker thread as soon as a renderer is given the mesh, so that
// by the time it is first drawn, usually many pictures later, the copies wait ready to upload.
//
//     qv::DetailLevels::Shared().Request(mesh);            // returns at once; MeshRenderer does this
//     if (auto done = qv::DetailLevels::Shared().Take(mesh)) // later, on the drawing thread
//         upload(done->levels);
//     qv::DetailLevels::Shared().WaitIdle();               // everything requested so far is finished
//
// Each copy collapses the edges of the copy before it (the first, of the mesh) down to about `kStepRatio` of
// its triangles (see MeshSimplifier), keeping its vertices as they are, and is kept only if it has at most
// `kKeepRatio` of them; each records how far its surface strays from the mesh's. Meshes are read, never written,
// and never kept alive: the copies of a mesh that is freed are dropped, and so are the oldest of those
// waiting once they pass `kHeldBytes`. Taking copies hands them over: asking again for a mesh whose copies
// were taken does nothing, and a second Take finds nothing and has them made anew (for another renderer).
#include "engine/render/MeshData.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <thread>
#include <unordered_map>
#include <vector>

namespace qv {

class DetailLevels {
public:
    static constexpr size_t kMinTriangles = 256;  // meshes with fewer keep their one level
    static constexpr float kKeepRatio = 0.7f;
    static constexpr float kStepRatio = 0.6f;
    static constexpr size_t kMaxLevels = 7;
    static constexpr size_t kFewestTriangles = 32;  // no copy is made that would have fewer
    static constexpr float kChainedError = 1.1f;    // see Build
    /// Copies made but not yet asked for are kept up to this size; beyond it the oldest are dropped, to be made
    /// again if their mesh is drawn after all. Those a renderer has asked for wait outside it: dropped, they
    /// were made again and again while a level's first pictures drew the full meshes. What is drawn soon after its renderer is made is taken within a
    /// few pictures; what waits longer is mostly pooled or hidden, and a larger budget only held more of it
    /// (3 MiB of a 4 MiB budget after a hundred levels).
    static constexpr size_t kHeldBytes = size_t(1) << 20;
    /// Seconds of the wall clock since the last picture within which requests are still honoured: longer than
    /// any picture or load takes, shorter than a level played headless.
    static constexpr double kAskAheadSeconds = 2.0;

    struct Level {
        float error;  // metres in the mesh's space that its surface may stray from the full mesh's
        MeshData mesh;
    };
    struct Finished {
        std::vector<Level> levels;  // ever coarser; may be empty
        std::string error;          // why there are none, when making them failed
    };

    /// The process's own, whose worker every renderer shares.
    static DetailLevels& Shared();

    DetailLevels();
    ~DetailLevels();
    DetailLevels(const DetailLevels&) = delete;
    DetailLevels& operator=(const DetailLevels&) = delete;

    /// Whether `mesh` is dense enough to be given coarser copies.
    static bool Wants(const MeshData& mesh) { return mesh.TriangleCount() >= kMinTriangles; }
    /// The copies of `mesh`, made now on the calling thread. Throws on a mesh whose indices are out of range.
    static std::vector<Level> Build(const MeshData& mesh);

    /// Queues `mesh` for copies unless it is sparse, already queued or finished, or no picture was drawn in the
    /// last kAskAheadSeconds.
    void Request(const MeshPtr& mesh);
    /// A renderer draws a picture. Copies are asked for ahead (at Request) only while pictures are drawn: a game
    /// played headless would make them for nothing, a seventh of its processor time. A mesh first drawn after
    /// that has its copies made first, from its first picture on (Take).
    void PictureDrawn();
    /// The finished copies of `mesh`, handed over; nothing while they are being made (a mesh never requested
    /// is requested now). A mesh still waiting its turn is made before those nobody has asked to take yet.
    std::optional<Finished> Take(const MeshPtr& mesh);
    /// Blocks until every mesh requested so far is finished.
    void WaitIdle();

private:
    enum class State { Queued, Done, Taken };
    struct Entry {
        std::weak_ptr<const MeshData> source;
        State state = State::Queued;
        Finished result;
        size_t bytes = 0;  // of the result, while it waits
        uint64_t serial = 0;
        bool drawn = false;  // a renderer has asked for it since it was queued: it is made first
    };
    void Run();
    /// Whether an entry's copies count against kHeldBytes: finished, and not yet asked for by a renderer.
    static bool Held(const Entry& entry) { return entry.state == State::Done && !entry.drawn; }
    // Under the lock:
    void Queue(const MeshPtr& mesh, Entry& entry, bool drawn);
    void DropFreed();
    void KeepWithinBudget();

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::unordered_map<const MeshData*, Entry> _entries;
    std::deque<std::weak_ptr<const MeshData>> _queue;
    std::deque<std::weak_ptr<const MeshData>> _drawn;  // queued meshes that a renderer draws already, first come first
    std::deque<std::pair<const MeshData*, uint64_t>> _finishedOrder;  // oldest first; some since taken
    size_t _held = 0;
    uint64_t _serial = 0;
    size_t _requestsSinceSweep = 0;
    std::chrono::steady_clock::time_point _lastPicture{};  // never, until a renderer draws
    bool _busy = false, _stop = false;
    std::thread _worker;
};

}  // namespace qv
