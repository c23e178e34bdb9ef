#pragma once
// The main scene, built in code: one root object that will hold the root context, and under it the camera,
// the light, the sky, the level, and the canvas with its interface layers. Views that the root context finds
// in its hierarchy must all be under the root.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace qv::platform {
class LocalServices;
}
namespace Game {
class SettingsContainer;
}

namespace qv {

class GameSession;
class ModelCache;

struct MainSceneParts {
    Game::SettingsContainer& settings;
    GameSession& session;
    platform::LocalServices& services;
    ModelCache& models;
};

/// Builds the scene's objects and returns the root, to which the caller adds the root context.
GameObject& BuildMainScene(Scene& scene, MainSceneParts& parts);

}  // namespace qv
