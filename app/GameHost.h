#pragma once
// What the game needs beside its scene: the settings assets, the outside services and the remote values.
// It builds the main scene, whose root holds the root context, and answers the playtest's `state` from it.
//
//     qv::GameSession session(env, size, nullptr);
//     qv::GameHost host(session);                 // reads every settings asset: a bad one throws, naming it
//     host.Start();                               // the preloader, then the main scene under its bar
//
// Lifetime: create it after the session and destroy it before; the scene it builds must go first (the
// session's world is destroyed after the host only if the scene was unloaded: the session does that).
#include "app/GameSession.h"
#include "app/RemoteConfigBridge.h"
#include "engine/assets/ModelLoader.h"
#include "game/foundation/abtest/RemoteConfigInitializer.h"
#include "game/foundation/assets/AssetsResourceProvider.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "platform/LocalServices.h"

#include <memory>
#include <string>

namespace Game {
class GameContext;
}

namespace qv {

class GameHost final : public PlayStateProvider {
public:
    explicit GameHost(GameSession& session);
    ~GameHost() override;
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// Starts the game: the preloader's bar over the loading of the SDK scene and the main scene.
    void Start();
    /// Throws, naming the cause, when building a start-up scene failed: the game cannot be played then, and a
    /// half-built scene must not stand in for it.
    void ThrowIfStartFailed() const;
    World::SceneBuilder MainScene();
    /// The root context once the main scene is built, else null.
    Game::GameContext* Context() const;

    void Fill(PlayState& state) const override;
    PlaySense Sense() const override;

    Game::SettingsContainer& Settings() { return _settings; }
    platform::LocalServices& Services() { return _services; }

private:
    void Build(Scene& scene);
    /// Where the game keeps its progress: the save folder's store, or, for an editor run that uses no saved
    /// progress, a store of its own in the folder's "editor" subfolder, so that what such a run seeds and
    /// saves never reaches the player's progress.
    PreferencesStore& ProgressStore();
    const PlayStateProvider* Provider() const;

    GameSession& _session;
    std::string _startError;
    Game::SettingsContainer _settings;
    platform::LocalServices _services;
    Game::RemoteConfigBridge _remote;
    Game::RemoteConfigInitializer _remoteInitializer{_remote};
    ModelCache _models;
    Game::AssetsResourceProvider _resources{_models};
    Handle<Game::GameContext> _context;
    std::unique_ptr<PreferencesStore> _editorProgress;
};

}  // namespace qv
