#pragma once
// The running game with no window: the world, its input and interface, the preferences store and the
// opening scene. The windowed app and the playtest driver both drive one, so a script plays the real game.
//
//     qv::ProcessState::ResetAll(env.seed);          // before each start in one process
//     qv::GameSession session(env, {540, 960}, nullptr);
//     qv::GameHost host(session);                     // the game: settings, services, the main scene
//     session.GetWorld().LoadScene("Main", host.MainScene());
//     session.HandleEvent(&sdlEvent);                // the app's event pump, or synthesised events
//     session.Tick();                                // 1/60 s of game time
//
// Focus: losing focus freezes the game (the app stops ticking; IsFrozen tells it) and saves preferences;
// gaining it resumes with no time owed. A window that never had focus runs.
//
// Lifetime: the session holds the GameEnvironment by reference; it must outlive the session. A Renderer that
// draws the session's world is destroyed before it.
#include "app/PlayState.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameEnvironment.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/preferences/PreferencesStore.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

#include <memory>
#include <vector>

namespace qv {

struct InterfaceTarget;

class GameSession {
public:
    /// Opens the save folder's preferences and starts loading `startScene` (a load takes at least one tick).
    GameSession(GameEnvironment& environment, IVec2 screenSize, World::SceneBuilder startScene);
    /// Saves preferences.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// One tick of 1/60 s: the world's tick; a manual wall clock moves with it.
    void Tick();
    /// Takes one SDL event (`const SDL_Event*`): quit, focus, size, and input for the interface.
    void HandleEvent(const void* sdlEvent);
    void SetFocused(bool focused);
    bool IsFrozen() const { return _frozen; }
    bool QuitRequested() const { return _quit; }
    void RequestQuit() { _quit = true; }

    IVec2 ScreenSize() const { return _screen; }
    /// The drawable's pixels, and the window's size in SDL's points when they differ (high-density screens),
    /// so that mouse positions convert to pixels. Zero points: the same as pixels.
    void SetScreenSize(IVec2 pixels, IVec2 windowPoints = {0, 0});

    GameEnvironment& Env() const { return _environment; }
    World& GetWorld() { return _world; }
    const World& GetWorld() const { return _world; }
    Input& GetInput() { return _input; }
    ui::UiSystem& Ui() { return *_ui; }
    const ui::UiSystem& Ui() const { return *_ui; }
    PreferencesStore& Preferences() { return _preferences; }
    Audio& GetAudio() { return _audio; }

    /// The game's part of the playtest `state`; null leaves the demo's (buttons and texts only).
    void SetStateProvider(const PlayStateProvider* provider) { _stateProvider = provider; }
    PlayState State() const;
    /// The same, from what VisibleInterface found of the interface as it stands.
    PlayState StateOf(const std::vector<InterfaceTarget>& visible) const;
    /// What the bot may see of the run; empty without a provider.
    PlaySense Sense() const { return _stateProvider ? _stateProvider->Sense() : PlaySense{}; }

private:
    GameEnvironment& _environment;
    IVec2 _screen;
    PreferencesStore _preferences;
    World _world;
    Input _input;
    PhysicsSystem _physics{_world};
    AnimationSystem _animation{_world};
    ParticleSystem _particles{_world};
    Audio _audio;
    std::unique_ptr<ui::UiSystem> _ui;
    const PlayStateProvider* _stateProvider = nullptr;
    bool _frozen = false;
    bool _quit = false;
};

}  // namespace qv
