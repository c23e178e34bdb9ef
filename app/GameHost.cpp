/*
 * Reads the settings and level files when constructed, then starts the preloader and supplies the
 * builder of the main scene. Building that scene sets `_context`, through which the play-state
 * queries reach the game; until the context is initialised they get no provider. Failures on the
 * way, from the builder or from a routine, are kept as text in `_startError`, which
 * `ThrowIfStartFailed` turns into an exception.
 */
#include "app/GameHost.h"

#include "app/GameContext.h"
#include "app/GameTemplates.h"
#include "app/MainScene.h"
#include "app/PlayStateController.h"
#include "engine/assets/AssetPaths.h"
#include "game/devtools/DebugLayout.h"
#include "game/foundation/core/App.h"
#include "game/foundation/preloader/Preloader.h"
#include "game/foundation/preloader/SdkSceneController.h"
#include "game/foundation/settings/LevelsSettings.h"
#include "game/foundation/settings/MonstersServiceSettings.h"
#include "game/foundation/utilities/RoutineExtensions.h"
#include "game/gameplay/bigboss/BigBossSettings.h"
#include "game/gameplay/bigboss/MonsterGrowthSettings.h"
#include "game/gameplay/effects/EarthquakeSettings.h"
#include "game/gameplay/effects/EnvironmentLooks.h"
#include "game/gameplay/effects/SoundSettings.h"
#include "game/gameplay/level/LevelFile.h"

#include <stdexcept>

namespace qv {

// `_remote` is built from `_services`, so `_services` must stay declared before it in the class:
// members are initialised in declaration order.
GameHost::GameHost(GameSession& session)
    : _session(session),
      _settings(AssetPath("settings")),
      _services(session.GetWorld(), session.Env()),
      _remote(session.GetWorld(), _services.Remote()) {
    Game::ReadGameSettings(_settings);
    // Settings whose records live above the foundation.
    _settings.Read<Game::EarthquakeSettings>();
    _settings.Read<Game::SoundSettings>();
    _settings.Read<Game::BigBossSettings>();
    _settings.Read<Game::MonsterGrowthSettings>();
    Game::ReadDebugSettings(_settings);
    // The level rules are derived from settings already read above, so the level files can only be
    // loaded after them.
    Game::LevelRules levelRules;
    levelRules.Looks = Game::LookNames(_settings.Get<Game::EnvironmentSettings>());
    levelRules.FreeAmount = _settings.Get<Game::MonstersServiceSettings>().FreeAmount;
    Game::LoadLevelFiles(AssetPath("levels"), _settings.Get<Game::LevelsSettings>(), levelRules);
    Game::TemplateCatalog templates;
    Game::RegisterGameTemplates(templates);
    _settings.ResolveTemplates(templates);
    // The two registrations that hand out pointers into this host come last: a constructor that
    // throws runs no destructor, so an earlier one would be left dangling.
    Game::ResourceProvider::Install(&_resources);
    session.SetStateProvider(this);
}

GameHost::~GameHost() {
    _session.SetStateProvider(nullptr);
    // Cleared only if it is still this host's, so a provider installed since then stays in place.
    if (Game::ResourceProvider::Current() == &_resources) Game::ResourceProvider::Install(nullptr);
    // The handler set in `Start` captures `this`, so it must not outlive the host.
    _session.GetWorld().Routines().SetErrorHandler(nullptr);
    // The scene's objects use the settings and services held here: they go first.
    for (const char* name : {"Main", "SDK", "Preloader"})
        if (Scene* scene = _session.GetWorld().FindScene(name)) _session.GetWorld().UnloadSceneNow(*scene);
}

void GameHost::Start() {
    // The global routine host lives in a scene of its own, before anything that may start a routine on it.
    Game::RoutineExtensions::Initialize(_session.GetWorld());
    // Until the first level has loaded, a routine that fails (a missing asset, a template that cannot be built)
    // leaves a half-built game: that is a failed start, not something to play on.
    _session.GetWorld().Routines().SetErrorHandler([this](const std::string& name, const std::string& what) {
        auto* context = _context.Get();
        // The order of the tests matters: the controller is asked for only once the context exists
        // and is initialised.
        const bool playing = context && context->IsInitialized() &&
                             context->GetInstance<Game::PlayStateController>().HasLoadedLevel();
        // Only the first failure is kept. A routine "Load" failing with "no mesh" gives "Load: no
        // mesh"; an unnamed one gives just "no mesh".
        if (!playing && _startError.empty()) _startError = (name.empty() ? "" : name + ": ") + what;
    });
    Game::StartPreloader(_session.GetWorld(), [this](Scene& scene) {
        scene.CreateObject("Sdk").AddComponent<Game::SdkSceneController>().SetConsent(&_services.GetConsent());
    }, MainScene(), &_session.Preferences());
}

World::SceneBuilder GameHost::MainScene() {
    return [this](Scene& scene) {
        try {
            Build(scene);
        } catch (const std::exception& e) {
            // Unlike the routine handler, this replaces an error already recorded; the rethrow
            // still lets the caller see the failure.
            _startError = e.what();
            throw;
        }
    };
}

void GameHost::ThrowIfStartFailed() const {
    if (!_startError.empty()) throw std::runtime_error("the game could not start: " + _startError);
}

void GameHost::Build(Scene& scene) {
    MainSceneParts parts{_settings, _session, _services, _models};
    GameObject& root = BuildMainScene(scene, parts);
    _context = &root.AddComponent<Game::GameContext>(
        Game::GameContext::Dependencies{_settings, ProgressStore(), _services, _remoteInitializer, _session.Env(),
                                        _session.GetAudio(), _session.GetInput(), _models});
}

PreferencesStore& GameHost::ProgressStore() {
    if (Game::App::IsProgressAvailable()) return _session.Preferences();
    // Created on first use and then kept, because the context holds a reference to it.
    if (!_editorProgress) _editorProgress = std::make_unique<PreferencesStore>(_session.Env().saveFolder / "editor");
    return *_editorProgress;
}

Game::GameContext* GameHost::Context() const { return _context.Get(); }

const PlayStateProvider* GameHost::Provider() const {
    auto* context = _context.Get();
    if (!context || !context->IsInitialized()) return nullptr;
    return &context->GetInstance<Game::PlayStateController>();
}

void GameHost::Fill(PlayState& state) const {
    // Without a provider, `state` is left as the caller passed it.
    if (auto* provider = Provider()) provider->Fill(state);
}

PlaySense GameHost::Sense() const {
    auto* provider = Provider();
    return provider ? provider->Sense() : PlaySense{};
}

}  // namespace qv
