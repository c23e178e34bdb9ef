#pragma once
// Coarser copies of dense meshes, made on a worker thread so that a mesh seen for the first time costs the
// picture only its upload.
//
//     qv::DetailLevels levels;
//     levels.Queue(mesh);                        // returns at once
//     for (auto& done : levels.TakeFinished())   // later, on the drawing thread
//         upload(done.source, done.levels);
//     levels.WaitIdle();                         // everything queued so far is finished
//
// A copy merges the mesh's vertices on grids of its bounds' diagonal over 64 down to 8 cells, and is kept
// only if it has at most `kKeepRatio` of the triangles of the last copy kept. The meshes are read, never
// written: a queued mesh is held until its copies are taken.
#include "engine/render/MeshData.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv {

class DetailLevels {
public:
    static constexpr size_t kMinTriangles = 1024;  // meshes with fewer keep their one level
    static constexpr float kKeepRatio = 0.7f;

    struct Level {
        float cellSize;  // metres in the mesh's space that its vertices were merged over
        MeshData mesh;
    };
    struct Finished {
        MeshPtr source;
        std::vector<Level> levels;  // ever coarser; may be empty
        std::string error;          // why there are none, when making them failed
    };

    DetailLevels();
    ~DetailLevels();
    DetailLevels(const DetailLevels&) = delete;
    DetailLevels& operator=(const DetailLevels&) = delete;

    /// Whether `mesh` is dense enough to be given coarser copies.
    static bool Wants(const MeshData& mesh) { return mesh.TriangleCount() >= kMinTriangles; }
    /// The copies of `mesh`, made now on the calling thread.
    static std::vector<Level> Build(const MeshData& mesh);

    void Queue(MeshPtr mesh);
    /// The meshes whose copies are done since the last call, in the order queued.
    std::vector<Finished> TakeFinished();
    /// Blocks until every mesh queued so far is finished (and waiting in TakeFinished).
    void WaitIdle();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::deque<MeshPtr> _queue;
    std::vector<Finished> _finished;
    bool _busy = false, _stop = false;
    std::thread _worker;
};

}  // namespace qv
