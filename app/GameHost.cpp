#include "app/GameHost.h"

#include "app/GameContext.h"
#include "app/MainScene.h"
#include "app/PlayStateController.h"
#include "engine/assets/AssetPaths.h"
#include "game/gameplay/effects/EarthquakeSettings.h"

namespace qv {

GameHost::GameHost(GameSession& session)
    : _session(session),
      _settings(AssetPath("settings")),
      _services(session.GetWorld(), session.Env()),
      _remote(session.GetWorld(), _services.Remote()) {
    Game::ReadGameSettings(_settings);
    // Settings whose records live above the foundation.
    _settings.Read<Game::EarthquakeSettings>();
    session.SetStateProvider(this);
}

GameHost::~GameHost() { _session.SetStateProvider(nullptr); }

World::SceneBuilder GameHost::MainScene() {
    return [this](Scene& scene) { Build(scene); };
}

void GameHost::Build(Scene& scene) {
    MainSceneParts parts{_settings, _session, _services};
    GameObject& root = BuildMainScene(scene, parts);
    _context = &root.AddComponent<Game::GameContext>(
        Game::GameContext::Dependencies{_settings, _session.Preferences(), _services, _remoteInitializer});
}

Game::GameContext* GameHost::Context() const { return _context.Get(); }

const PlayStateProvider* GameHost::Provider() const {
    auto* context = _context.Get();
    if (!context || !context->IsInitialized()) return nullptr;
    return &context->GetInstance<Game::PlayStateController>();
}

void GameHost::Fill(PlayState& state) const {
    if (auto* provider = Provider()) provider->Fill(state);
}

PlaySense GameHost::Sense() const {
    auto* provider = Provider();
    return provider ? provider->Sense() : PlaySense{};
}

}  // namespace qv
