#include "game/foundation/assets/AssetsResourceProvider.h"

#include "engine/animation/SkeletonData.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/ImageLoader.h"
#include "engine/assets/ModelInstance.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "framework/core/Template.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Game {

namespace {

// A sprite being decoded off the main thread. A worker fills Image or Error, then sets Done; the main thread
// reads them only once Done is set.
struct Decode {
    std::filesystem::path File;
    std::shared_ptr<qv::Image> Image;
    std::string Error;
    std::atomic<bool> Done = false;
};

// Decodes sprites on a few threads of its own, started as work comes. Sprites asked for go first, in the order
// asked; sprites read ahead wait behind them. Decodes still queued when it goes are answered with nothing.
class SpriteDecoder {
public:
    /// A 256-pixel portrait takes about 2 ms to decode: three workers keep up with a list that asks for one
    /// every other tick even when the ticks follow each other with no frame between them.
    static constexpr size_t kWorkers = 3;

    ~SpriteDecoder() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
            for (auto* queue : {&_asked, &_ahead}) {
                for (auto& decode : *queue) Finish(*decode);
                queue->clear();
            }
        }
        _wake.notify_all();
        for (auto& worker : _workers) worker.join();
    }

    /// Queues a decode; `asked` puts it behind the other sprites asked for, ahead of those read ahead.
    std::shared_ptr<Decode> Queue(std::filesystem::path file, bool asked) {
        auto decode = std::make_shared<Decode>();
        decode->File = std::move(file);
        {
            std::lock_guard lock(_mutex);
            (asked ? _asked : _ahead).push_back(decode);
            const size_t wanted = std::min(kWorkers, std::max<size_t>(1, std::thread::hardware_concurrency() - 1));
            if (_workers.size() < wanted && _busy + _asked.size() + _ahead.size() > _workers.size())
                _workers.emplace_back([this] { Run(); });
        }
        _wake.notify_one();
        return decode;
    }

    /// A decode read ahead that is now asked for moves up with the others asked for, if it has not begun.
    void Ask(const std::shared_ptr<Decode>& decode) {
        std::lock_guard lock(_mutex);
        auto found = std::find(_ahead.begin(), _ahead.end(), decode);
        if (found == _ahead.end()) return;
        _ahead.erase(found);
        _asked.push_back(decode);
    }

    /// Drops a decode read ahead that nobody will ask for, if it has not begun.
    void Drop(const std::shared_ptr<Decode>& decode) {
        std::lock_guard lock(_mutex);
        auto found = std::find(_ahead.begin(), _ahead.end(), decode);
        if (found == _ahead.end()) return;
        _ahead.erase(found);
        Finish(*decode);
    }

private:
    static void Finish(Decode& decode) {
        decode.Done = true;
        decode.Done.notify_all();
    }

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stop || !_asked.empty() || !_ahead.empty(); });
            if (_stop) return;
            auto& queue = _asked.empty() ? _ahead : _asked;
            std::shared_ptr<Decode> decode = std::move(queue.front());
            queue.pop_front();
            ++_busy;
            lock.unlock();
            try {
                if (!std::filesystem::exists(decode->File))
                    throw std::runtime_error(decode->File.string() + ": no such sprite");
                decode->Image = std::make_shared<qv::Image>(qv::LoadPng(decode->File));
            } catch (const std::exception& e) {
                decode->Error = e.what();
            }
            Finish(*decode);
            lock.lock();
            --_busy;
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Decode>> _asked, _ahead;
    size_t _busy = 0;
    bool _stop = false;
    std::vector<std::thread> _workers;
};

/// Sprites read ahead and not yet asked for, at most: a list that is closed before it asks for them leaves
/// no more than this many pictures decoded for nothing.
constexpr size_t kMaxAhead = 8;

}  // namespace

struct AssetsResourceProvider::State {
    qv::ModelCache* Models = nullptr;
    std::filesystem::path Root;
    std::map<std::string, std::shared_ptr<qv::Image>> Images;
    // Sprites being decoded, by path, so that two asking for one sprite share its decode.
    std::map<std::string, std::shared_ptr<Decode>> Decoding;
    // Paths read ahead and not yet asked for, oldest first; each is in Decoding.
    std::deque<std::string> Ahead;
    bool Alive = true;
    SpriteDecoder Decoder;  // last: it stops before the rest goes

    // Only renderers read these pictures: they free the pixels once the texture holds them, and read the file
    // again if they must upload it anew.
    std::shared_ptr<qv::Image> Keep(const std::string& path, std::shared_ptr<qv::Image> image, const std::filesystem::path& file) {
        image->reloadFrom = file.string();
        return Images.emplace(path, std::move(image)).first->second;
    }
};

namespace {

using ObjectTemplate = Zelmo::Template<qv::GameObject>;

qv::Routine Answer(std::shared_ptr<ResourceRequest> request, std::weak_ptr<void> owner,
                   std::function<std::shared_ptr<void>()> load) {
    co_await qv::NextTick();
    if (!owner.expired()) request->Asset = load();
    request->IsDone = true;
}

// Answers with a sprite the decoder reads, on the next tick as a load here would, waiting for what is left of
// its decode: the frame drawn in between mostly leaves nothing, and the game answers on the same tick whatever
// the machine's speed, so it plays the same. The sprite is kept here, on the main thread, by the first request
// that sees it done.
qv::Routine AnswerDecoded(std::shared_ptr<ResourceRequest> request, std::weak_ptr<AssetsResourceProvider::State> owner,
                          std::string path, std::shared_ptr<Decode> decode) {
    co_await qv::NextTick();
    decode->Done.wait(false);
    if (auto state = owner.lock()) {
        auto found = state->Images.find(path);
        if (found != state->Images.end()) {
            request->Asset = found->second;
        } else if (decode->Image) {
            request->Asset = state->Keep(path, decode->Image, decode->File);
        } else {
            qv::Log::Warning("{}", decode->Error.empty() ? path + ": the sprite was not decoded" : decode->Error);
        }
        auto decoding = state->Decoding.find(path);
        if (decoding != state->Decoding.end() && decoding->second == decode) state->Decoding.erase(decoding);
    }
    request->IsDone = true;
}

}  // namespace

AssetsResourceProvider::AssetsResourceProvider(qv::ModelCache& models, std::filesystem::path root)
    : _state(std::make_shared<State>()) {
    _state->Models = &models;
    _state->Root = root.empty() ? qv::AssetsRoot() : std::move(root);
}

AssetsResourceProvider::~AssetsResourceProvider() {
    if (ResourceProvider::Current() == this) ResourceProvider::Install(nullptr);
}

std::shared_ptr<ResourceRequest> AssetsResourceProvider::LoadAsync(const std::string& path, std::type_index type) {
    auto request = std::make_shared<ResourceRequest>();
    if (type == typeid(qv::Image) && !_state->Images.count(path)) {
        // Decoding a picture takes milliseconds: a worker does it while the game goes on.
        std::shared_ptr<Decode>& decode = _state->Decoding[path];
        if (!decode) {
            decode = _state->Decoder.Queue(_state->Root / (path + ".png"), true);
        } else if (auto ahead = std::find(_state->Ahead.begin(), _state->Ahead.end(), path); ahead != _state->Ahead.end()) {
            _state->Ahead.erase(ahead);
            _state->Decoder.Ask(decode);
        }
        qv::World::Current().Routines().Start(AnswerDecoded(request, _state, path, decode), nullptr, "resource " + path);
        return request;
    }
    qv::World::Current().Routines().Start(
        Answer(request, _state, [this, path, type] { return LoadNow(path, type); }), nullptr, "resource " + path);
    return request;
}

void AssetsResourceProvider::Prefetch(const std::string& path, std::type_index type) {
    State& state = *_state;
    if (type != typeid(qv::Image) || state.Images.count(path) || state.Decoding.count(path)) return;
    state.Decoding[path] = state.Decoder.Queue(state.Root / (path + ".png"), false);
    state.Ahead.push_back(path);
    if (state.Ahead.size() <= kMaxAhead) return;
    auto oldest = state.Decoding.find(state.Ahead.front());
    state.Decoder.Drop(oldest->second);
    state.Decoding.erase(oldest);
    state.Ahead.pop_front();
}

std::shared_ptr<void> AssetsResourceProvider::LoadNow(const std::string& path, std::type_index type) {
    State& state = *_state;
    try {
        if (type == typeid(qv::Image)) {
            auto found = state.Images.find(path);
            if (found != state.Images.end()) return found->second;
            const std::filesystem::path file = state.Root / (path + ".png");
            if (!std::filesystem::exists(file)) throw std::runtime_error(file.string() + ": no such sprite");
            return state.Keep(path, std::make_shared<qv::Image>(qv::LoadPng(file)), file);
        }
        if (type == typeid(ObjectTemplate)) {
            qv::ModelPtr model = state.Models->Load((state.Root / (path + ".glb")).string());
            return std::make_shared<ObjectTemplate>(ObjectTemplate{
                path, [model](qv::Scene& scene, qv::GameObject* parent) -> qv::GameObject& {
                    return parent ? qv::InstantiateModel(model, *parent) : qv::InstantiateModel(model, scene);
                }});
        }
        if (type == typeid(qv::ClipData)) {
            const size_t slash = path.rfind('/');
            if (slash == std::string::npos) throw std::runtime_error(path + ": a clip is named <model>/<clip>");
            qv::ModelPtr model = state.Models->Load((state.Root / (path.substr(0, slash) + ".glb")).string());
            qv::ClipPtr clip = model->FindClip(path.substr(slash + 1));
            if (!clip) throw std::runtime_error(model->name + ": no clip named " + path.substr(slash + 1));
            return std::const_pointer_cast<qv::ClipData>(clip);
        }
        throw std::runtime_error(path + ": the assets folder holds no assets of this type");
    } catch (const std::exception& e) {
        qv::Log::Warning("{}", e.what());
        return nullptr;
    }
}

void AssetsResourceProvider::Unload(const std::shared_ptr<void>& asset) {
    for (auto it = _state->Images.begin(); it != _state->Images.end(); ++it)
        if (it->second == asset) {
            _state->Images.erase(it);
            return;
        }
}

}  // namespace Game
