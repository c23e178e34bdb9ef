#include "app/GameSession.h"

#include "app/InterfaceProbe.h"
#include "engine/core/Log.h"
#include "game/foundation/core/App.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv {

namespace {
Game::App::Mode ToAppMode(BuildMode mode) {
    switch (mode) {
        case BuildMode::Development: return Game::App::Mode::Development;
        case BuildMode::DevelopmentNoAds: return Game::App::Mode::DevelopmentNoAds;
        case BuildMode::Preproduction: return Game::App::Mode::PreProduction;
        case BuildMode::Production: break;
    }
    return Game::App::Mode::Production;
}

/// Large blocks (decoded pictures, mesh and upload buffers) are mapped on their own, so that what loading a
/// level frees goes back to the system rather than staying in the heap for good. The C library would raise
/// the threshold past them by itself, after the first such block is freed.
void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
    static const bool done = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
    (void)done;
#endif
}
}  // namespace

GameSession::GameSession(GameEnvironment& environment, IVec2 screenSize, World::SceneBuilder startScene)
    : _environment(environment),
      _screen(screenSize),
      _preferences(environment.saveFolder),
      _world(environment.seed),
      _ui(std::make_unique<ui::UiSystem>(_world, _input)) {
    KeepLargeBlocksMapped();
    SetScreenSize(screenSize);
    // One physics step a tick: the run moves a fixed amount a step, so steps and pictures must keep in time.
    _world.GetClock().SetFixedDelta(static_cast<float>(kTickSeconds));
    // The game's mode flags follow the options: the editor flag first, as the mode's checks read it.
    Game::App::ResetForNewProcess();
    Game::App::SetEditor(environment.editor);
    Game::App::SetMode(ToAppMode(environment.mode));
    if (startScene) _world.LoadScene("Start", std::move(startScene));
}

GameSession::~GameSession() {
    // A disk that refuses the save keeps the file as last saved; the player was told when saving began to fail.
    if (!_preferences.Save()) Log::Warning("[GameSession] preferences not saved: {}", _preferences.SaveFailure());
    // The interface leaves the world before the world goes.
    _ui.reset();
}

void GameSession::SetScreenSize(IVec2 pixels, IVec2 windowPoints) {
    _screen = pixels;
    _input.SetScreenSize(pixels, windowPoints);
    _ui->SetScreenSize(pixels);
}

void GameSession::Tick() {
    _world.Tick();
    _audio.Update();
    _environment.clock.Advance(kTickSeconds);
}

void GameSession::SetFocused(bool focused) {
    if (focused == !_frozen) return;
    _frozen = !focused;
    _audio.SetPaused(_frozen);
    if (_frozen) {
        _input.InjectFocusLost();
        _preferences.Save();  // a refusal stays pending and is told to the player by the game
    }
}

void GameSession::HandleEvent(const void* sdlEvent) {
    const auto& event = *static_cast<const SDL_Event*>(sdlEvent);
    switch (event.type) {
        case SDL_QUIT: _quit = true; return;
        // A phone sends these instead of window focus when the game leaves or returns to the screen.
        case SDL_APP_DIDENTERBACKGROUND: SetFocused(false); break;
        case SDL_APP_DIDENTERFOREGROUND: SetFocused(true); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
            break;
        default: break;
    }
    _input.HandleSdlEvent(sdlEvent);
}

PlayState GameSession::State() const { return StateOf(VisibleInterface(*_ui)); }

PlayState GameSession::StateOf(const std::vector<InterfaceTarget>& visible) const {
    PlayState state;
    for (const auto& target : visible) {
        if (target.button) {
            auto slash = target.path.rfind('/');
            state.buttons.push_back(slash == std::string::npos ? target.path : target.path.substr(slash + 1));
        }
        if (target.text && !target.text->empty()) state.texts.push_back(*target.text);
    }
    if (_stateProvider) _stateProvider->Fill(state);
    return state;
}

}  // namespace qv
