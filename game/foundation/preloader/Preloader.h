#pragma once
// The start-up gate: a small scene with a progress bar that loads the game's scenes one after the other,
// waits for the advertising SDK to be ready and for the first level to be requested, then fades out,
// unloads itself and raises Completed.
//
//     Game::Preloader& preloader = Game::StartPreloader(world, BuildSdkScene, BuildMainScene);
//     // the root context: co_await qv::Until(Game::Preloader::IsReady);
//     // the level flow, once the first level is requested: Game::Preloader::SetCompletedState();
//     Game::Preloader::Completed().AddListener({this, &EnvironmentController::ApplyPreset});
//
// The static operations work with no preloader (a main scene started alone, tests): then IsReady() and
// IsCompleted() answer true, the setters do nothing and Completed is never raised.
//
// States: Loading until the SDK scene reports ready, Ready until the first level is requested, Completed
// after. The ready report may come at any time, even before both scenes have loaded: the bar only moves on
// once the state has left Loading, whether it went to Ready or straight on to Completed.
//
// Lifetime: the instance is the preloader from its start until its scene is gone. Completed lives for the
// process (reset with the process state) and is raised once, when the preloader's scene has been unloaded.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/serialization/Record.h"
#include "framework/datatypes/FloatRange.h"
#include "framework/signals/Signal.h"

#include <string>
#include <vector>

namespace qv {
class PreferencesStore;
}

namespace Game {

class ABMenu;
class PreloaderView;

QV_ENUM(PreloaderState, Loading, Ready, Completed);

class Preloader : public qv::Component {
public:
    struct SceneData {
        std::string SceneName;
        /// Whether the scene may activate as soon as it is built; otherwise it activates once the bar has
        /// taken its load to the range's end.
        bool AllowActivation = true;
        /// The part of the bar this load fills.
        Zelmo::FloatRange ProgressRange;
        qv::World::SceneBuilder Builder;
    };

    /// The load progress at which a load counts as done (a held load stops there).
    static constexpr float MaxProgress = 0.9f;
    /// Seconds of the last fill of the bar, and of the fade.
    static constexpr float FinishProgressTime = 0.25f;
    static constexpr float PreloaderFadeTime = 0.5f;

    /// "SDK" (activates at once, bar 0 to 0.25), then "Main" (held, bar 0.25 to 0.8); no builders yet.
    Preloader();

    std::vector<SceneData>& Scenes() { return _scenes; }
    void SetView(PreloaderView* view) { _view = view; }
    /// The developer's A/B menu of this scene; the preloader never opens it.
    void SetABMenu(ABMenu* menu);
    ABMenu* GetABMenu() const;
    PreloaderState State() const { return _state; }

    static Preloader* Instance() { return _instance.Get(); }
    static void SetReadyState();
    static void SetCompletedState();
    static bool IsReady();
    static bool IsCompleted();
    static Zelmo::Signal<>& Completed();
    static void ResetForNewProcess();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static qv::Routine StartUp(qv::Handle<Preloader> self);
    static qv::Routine LoadSceneAsync(qv::Handle<Preloader> self, size_t index);
    static qv::Routine RaiseWhenUnloaded(qv::World* world, std::string sceneName);
    void SetProgress(float value);
    float Progress() const;

    std::vector<SceneData> _scenes;
    PreloaderView* _view = nullptr;
    qv::Handle<ABMenu> _abMenu;
    PreloaderState _state = PreloaderState::Loading;
    static inline qv::Handle<Preloader> _instance;
};

/// Builds the preloader and its view into `scene` (the opening scene, which the preloader unloads when it is
/// done); it starts at the scene's next tick, loading the SDK scene, then the main scene. The scene also holds,
/// hidden over the cover, the start-up screens that a test build may show: the developer's A/B menu (keeping
/// its values in `store`) and the two consent screens. Nothing opens them.
Preloader& BuildPreloader(qv::Scene& scene, qv::World::SceneBuilder sdkScene, qv::World::SceneBuilder mainScene,
                          qv::PreferencesStore* store = nullptr);
/// The same in a new scene "Preloader" of `world`.
Preloader& StartPreloader(qv::World& world, qv::World::SceneBuilder sdkScene, qv::World::SceneBuilder mainScene,
                          qv::PreferencesStore* store = nullptr);

}  // namespace Game
