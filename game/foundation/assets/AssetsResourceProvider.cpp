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

namespace Game {

struct AssetsResourceProvider::State {
    qv::ModelCache* Models = nullptr;
    std::filesystem::path Root;
    std::map<std::string, std::shared_ptr<qv::Image>> Images;
    bool Alive = true;
};

namespace {

using ObjectTemplate = Zelmo::Template<qv::GameObject>;

qv::Routine Answer(std::shared_ptr<ResourceRequest> request, std::weak_ptr<void> owner,
                   std::function<std::shared_ptr<void>()> load) {
    co_await qv::NextTick();
    if (!owner.expired()) request->Asset = load();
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
            auto image = std::make_shared<qv::Image>(qv::LoadPng(file));
            // Only renderers read these pictures: they free the pixels once the texture holds them, and read
            // the file again if they must upload it anew.
            image->reloadFrom = file.string();
            state.Images.emplace(path, image);
            return image;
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
