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

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Game {

namespace {

// A sprite being decoded off the main thread. The worker fills Image or Error, then sets Done; the main thread
// reads them only once Done is set.
struct Decode {
    std::filesystem::path File;
    std::shared_ptr<qv::Image> Image;
    std::string Error;
    std::atomic<bool> Done = false;
};

// Decodes sprites one at a time, in the order they were asked for, on a thread of its own that starts with the
// first sprite. Decodes still queued when it goes are answered with nothing.
class SpriteDecoder {
public:
    ~SpriteDecoder() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
            for (auto& decode : _queue) Finish(*decode);
            _queue.clear();
        }
        _wake.notify_all();
        if (_worker.joinable()) _worker.join();
    }

    std::shared_ptr<Decode> Queue(std::filesystem::path file) {
        auto decode = std::make_shared<Decode>();
        decode->File = std::move(file);
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(decode);
            if (!_worker.joinable()) _worker = std::thread([this] { Run(); });
        }
        _wake.notify_one();
        return decode;
    }

private:
    static void Finish(Decode& decode) {
        decode.Done = true;
        decode.Done.notify_all();
    }

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
            if (_stop) return;
            std::shared_ptr<Decode> decode = std::move(_queue.front());
            _queue.pop_front();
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
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Decode>> _queue;
    bool _stop = false;
    std::thread _worker;
};

}  // namespace

struct AssetsResourceProvider::State {
    qv::ModelCache* Models = nullptr;
    std::filesystem::path Root;
    std::map<std::string, std::shared_ptr<qv::Image>> Images;
    // Sprites being decoded, by path, so that two asking for one sprite share its decode.
    std::map<std::string, std::shared_ptr<Decode>> Decoding;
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
        // Decoding a picture takes milliseconds: the worker does it while the game goes on.
        std::shared_ptr<Decode>& decode = _state->Decoding[path];
        if (!decode) decode = _state->Decoder.Queue(_state->Root / (path + ".png"));
        qv::World::Current().Routines().Start(AnswerDecoded(request, _state, path, decode), nullptr, "resource " + path);
        return request;
    }
    qv::World::Current().Routines().Start(
        Answer(request, _state, [this, path, type] { return LoadNow(path, type); }), nullptr, "resource " + path);
    return request;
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
