#pragma once
// The game's resources folder: the baked assets folder behind asset references.
//
//     Game::AssetsResourceProvider resources(models);           // models: the game's qv::ModelCache
//     Game::ResourceProvider::Install(&resources);              // until it goes: Install(nullptr)
//
// A load path is relative to the assets folder, without its extension:
//   sprites (qv::Image)                  "sprites/icon_gem"               -> sprites/icon_gem.png
//   templates (Template<GameObject>)     "models/creatures/Cat_Small"     -> that .glb, instantiated when built
//   clips (qv::ClipData)                 "models/creatures/Cat_Small/Idle" -> clip Idle of that .glb
// Each request answers on a later tick, exactly once: with the asset, or empty (and a warning naming the
// file) when nothing of that type is there. Sprites not yet kept are decoded on a few worker threads, those
// asked for first in the order asked, while the frame is drawn; the next tick takes them, waiting for what is
// left. A sprite prefetched is decoded ahead, behind those asked for, so that its load finds it done.
//
// Lifetime: models stay in the shared model cache; sprites are kept until Unload, and holders of a loaded
// sprite keep theirs. Requests in flight when the provider goes still answer, empty.
#include "engine/assets/ModelLoader.h"
#include "game/foundation/assets/ResourceProvider.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Game {

class AssetsResourceProvider : public ResourceProvider {
public:
    explicit AssetsResourceProvider(qv::ModelCache& models, std::filesystem::path root = {});
    ~AssetsResourceProvider() override;

    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, std::type_index type) override;
    void Unload(const std::shared_ptr<void>& asset) override;
    /// Sprites only; at most a few read ahead wait to be asked for, the oldest dropped beyond that.
    void Prefetch(const std::string& path, std::type_index type) override;

    /// The asset now, or empty with a warning; what a request answers with a tick later.
    std::shared_ptr<void> LoadNow(const std::string& path, std::type_index type);

    struct State;  // the provider's own

private:
    std::shared_ptr<State> _state;
};

}  // namespace Game
