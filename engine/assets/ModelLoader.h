#pragma once
// Reads binary glTF 2.0 (.glb) into ModelData, converting glTF's right-handed axes to the engine's
// left-handed ones once: x is mirrored in positions, normals, rotations, translations and inverse binds,
// and triangle winding is flipped so front faces stay clockwise. glTF's right (-x) becomes our right (+x), and
// a model authored facing glTF's +z faces our +z: it runs forward as loaded.
//
//     qv::ModelCache models;                                   // one for the game
//     qv::Future<qv::ModelPtr> f = models.LoadAsync("models/egg.glb");
//     qv::ModelPtr egg = co_await f;                           // a tick later at the earliest
//
// What fails throws ModelError naming the file and what is wrong: a missing or unreadable file, a bad
// header or chunk, a missing or out-of-range accessor, buffer view or index. Nothing is half-loaded.
// Sparse accessors and embedded images are not read (models are vertex-coloured).
#include "engine/assets/ModelData.h"
#include "engine/routines/Task.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>

namespace qv {

struct ModelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ModelLoader {
public:
    /// Loads a .glb file now. A relative path is under the assets folder (AssetPath).
    static ModelPtr LoadFile(const std::filesystem::path& path);
    /// Parses .glb bytes; `name` is used in errors and as the model's name.
    static ModelPtr Parse(std::span<const uint8_t> bytes, const std::string& name);
};

/// Shares loaded models by path: loading one path twice gives the same model.
///
/// A model is kept until its loader releases it. A released model that instances still draw stays shared (a
/// load of it then keeps it again) and is forgotten at the first release or sweep after its last instance is
/// gone, so a model the game no longer shows costs nothing and one still on screen is never loaded twice.
class ModelCache {
public:
    /// Loads now, or returns the model already loaded from `path`. Throws ModelError.
    ModelPtr Load(const std::string& path);
    /// Completes on the next tick (never within this call), with the model or its ModelError. The file is
    /// parsed on a worker thread meanwhile; the cache itself is only touched on the routines' thread.
    /// The load runs on `scheduler`'s routines; the world's when none is given.
    Future<ModelPtr> LoadAsync(std::string path, RoutineScheduler* scheduler = nullptr);
    /// Shares `model`, parsed from `path`, as Load would have; if `path` was loaded meanwhile, that one wins.
    ModelPtr Keep(const std::string& path, ModelPtr model);
    bool Contains(const std::string& path) const { return _models.count(path) != 0; }
    /// The caller no longer needs the model: it is forgotten now if no instance uses it, else at the first
    /// Release or Sweep after its instances are gone. A path never loaded is ignored.
    void Release(const std::string& path);
    /// Forgets the released models that no instance uses any more.
    void Sweep();
    /// Forgets every model; instances and renderers that hold one keep it alive.
    void Clear() {
        _models.clear();
        _released.clear();
    }
    size_t Size() const { return _models.size(); }

    /// True while anything outside the cache holds the model or one of its parts (an instance's renderers,
    /// its animator, a clip handed out on its own).
    static bool InUse(const ModelPtr& model);

private:
    std::map<std::string, ModelPtr, std::less<>> _models;
    std::set<std::string, std::less<>> _released;
};

}  // namespace qv
