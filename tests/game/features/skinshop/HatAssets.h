#pragma once
// Hat assets for tests: every picture and hat template loads a tick after it is asked for, except paths
// that contain "Missing"; each hat build is counted by path.
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Template.h"
#include "game/foundation/assets/ResourceProvider.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace Game::test::skinshop {

struct HatAssets : ResourceProvider {
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, std::type_index type) override {
        auto request = std::make_shared<ResourceRequest>();
        request->IsDone = true;
        if (path.find("Missing") != std::string::npos) return request;
        if (type == typeid(Zelmo::Template<qv::GameObject>)) {
            auto hat = std::make_shared<Zelmo::Template<qv::GameObject>>();
            hat->Name = path;
            hat->Build = [this, path](qv::Scene& scene, qv::GameObject* parent) -> qv::GameObject& {
                ++builds[path];
                return scene.CreateObject(path, parent);
            };
            request->Asset = hat;
        } else {
            request->Asset = std::make_shared<qv::Image>(4, 4, 0xff8040ffu);
        }
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override {}
    std::map<std::string, int> builds;
};

}  // namespace Game::test::skinshop
