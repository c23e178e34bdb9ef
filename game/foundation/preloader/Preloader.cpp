/*
 * Runs start-up as one routine: StartUp loads the listed scenes in turn, polls the state that the
 * static setters change from outside, fills the bar, fades the cover and unloads its own scene.
 * The setters and queries reach the running object through _instance, which Start sets and
 * OnDestroy clears. The routines hold a handle, which turns null with the object, because the
 * preloader can go away during a wait. Completed is raised by a separate routine of the world,
 * since by then the preloader no longer exists.
 */
#include "game/foundation/preloader/Preloader.h"

#include "engine/core/ProcessState.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiLayer.h"
#include "game/foundation/abtest/ABMenu.h"
#include "game/foundation/components/ConsentScreens.h"
#include "game/foundation/core/App.h"
#include "game/foundation/preloader/PreloaderView.h"

#include <memory>

namespace Game {

namespace {
// Held by pointer so that a reset can destroy the signal with its listeners; Completed() makes a
// new one on the next call. A reference taken before a reset must not be used after it.
std::unique_ptr<Zelmo::Signal<>>& CompletedSignal() {
    static std::unique_ptr<Zelmo::Signal<>> signal;
    return signal;
}
const int kReset = qv::ProcessState::AddReset("preloader", [] { Preloader::ResetForNewProcess(); });
// Over the preloader's cover, below the outside services' placeholders.
constexpr int kStartScreensLayer = qv::ui::UiLayer::Loader + 10;
}  // namespace

Preloader::Preloader()
    : _scenes{{"SDK", true, {0, 0.25f}, nullptr}, {"Main", false, {0.25f, 0.8f}, nullptr}} {
    (void)kReset;
}

void Preloader::SetABMenu(ABMenu* menu) { _abMenu = menu; }

ABMenu* Preloader::GetABMenu() const { return _abMenu.Get(); }

void Preloader::SetReadyState() {
    if (Preloader* preloader = Instance()) preloader->_state = PreloaderState::Ready;
}

void Preloader::SetCompletedState() {
    if (Preloader* preloader = Instance()) preloader->_state = PreloaderState::Completed;
}

// Tests for Ready exactly, so the answer turns false again in Completed.
bool Preloader::IsReady() {
    const Preloader* preloader = Instance();
    return !preloader || preloader->_state == PreloaderState::Ready;
}

bool Preloader::IsCompleted() {
    const Preloader* preloader = Instance();
    return !preloader || preloader->_state == PreloaderState::Completed;
}

Zelmo::Signal<>& Preloader::Completed() {
    if (!CompletedSignal()) CompletedSignal() = std::make_unique<Zelmo::Signal<>>();
    return *CompletedSignal();
}

void Preloader::ResetForNewProcess() {
    _instance = nullptr;
    CompletedSignal().reset();
}

void Preloader::Start() {
    // Until this line runs, the static functions behave as they do with no preloader.
    _instance = this;
    StartRoutine(StartUp(this));
}

void Preloader::OnDestroy() {
    // A preloader that dies after another has started must not clear the newer one's registration.
    if (_instance.Get() == this) _instance = nullptr;
}

void Preloader::SetProgress(float value) {
    if (_view) _view->SetProgress(value);
}

float Preloader::Progress() const { return _view ? _view->Progress() : 0; }

qv::Routine Preloader::StartUp(qv::Handle<Preloader> self) {
    self->_state = PreloaderState::Loading;
    self->SetProgress(0);
    App::ValidateFlags();
    for (size_t i = 0; i < self->_scenes.size(); ++i) co_await LoadSceneAsync(self, i);

    // Waiting for Ready alone would hang when the first level was requested before this check: the state
    // is Completed then, and never Ready again.
    co_await qv::Until([self] { return !self || self->_state != PreloaderState::Loading; });
    if (!self) co_return;

    // The last stretch starts from wherever the bar stands. From 0.8, after 0.125 of the 0.25
    // seconds, it shows 0.8 + 0.5 * 0.2 = 0.9; the clamp makes the final tick land on 1 even when
    // it overshoots.
    const float start = self->Progress();
    for (float elapsed = 0; elapsed < FinishProgressTime;) {
        co_await qv::NextTick();
        if (!self) co_return;
        elapsed += qv::Time::Delta();
        self->SetProgress(start + qv::Clamp01(elapsed / FinishProgressTime) * (1 - start));
    }

    // The bar can stand full here for as long as the first level has not been requested.
    co_await qv::Until([self] { return !self || self->_state == PreloaderState::Completed; });
    if (!self) co_return;

    if (self->_view) co_await self->_view->FadeOut(PreloaderFadeTime);
    if (!self) co_return;

    qv::World& world = self->Owner().GetScene().GetWorld();
    // A copy, because the name is still needed after the scene that owns it has gone.
    const std::string sceneName = self->Owner().GetScene().Name();
    // The unloading ends this routine with its object; the wait for the scene to go runs on its own.
    world.Routines().Start(RaiseWhenUnloaded(&world, sceneName), nullptr, "preloader unload");
    world.UnloadScene(self->Owner().GetScene());
}

qv::Routine Preloader::LoadSceneAsync(qv::Handle<Preloader> self, size_t index) {
    SceneData& data = self->_scenes.at(index);
    qv::World& world = self->Owner().GetScene().GetWorld();
    std::shared_ptr<qv::SceneLoad> load = world.LoadScene(data.SceneName, data.Builder, data.AllowActivation);
    // Copied before the first wait, so the loop never goes back to the scene list. With Main's
    // range of 0.25 to 0.8, a load progress of 0.45 shows as 0.25 + 0.45 * 0.55 = 0.4975.
    const float a = data.ProgressRange.Min, b = data.ProgressRange.Max;
    while (true) {
        if (load->isDone || load->progress >= MaxProgress) {
            self->SetProgress(b);
            // A held load stops at MaxProgress and would not finish without this; for a scene
            // already allowed to activate it changes nothing.
            load->allowActivation = true;
            co_return;
        }
        self->SetProgress(a + load->progress * (b - a));
        co_await qv::NextTick();
        if (!self) co_return;
    }
}

qv::Routine Preloader::RaiseWhenUnloaded(qv::World* world, std::string sceneName) {
    // The wait goes by name, so the signal is held back while any scene of that name can still be
    // found.
    co_await qv::Until([world, sceneName] { return world->FindScene(sceneName) == nullptr; });
    Completed().Invoke();
}

Preloader& StartPreloader(qv::World& world, qv::World::SceneBuilder sdkScene, qv::World::SceneBuilder mainScene,
                          qv::PreferencesStore* store) {
    return BuildPreloader(world.CreateScene("Preloader"), std::move(sdkScene), std::move(mainScene), store);
}

Preloader& BuildPreloader(qv::Scene& scene, qv::World::SceneBuilder sdkScene, qv::World::SceneBuilder mainScene,
                          qv::PreferencesStore* store) {
    PreloaderView& view = BuildPreloaderView(scene);
    // The preloader shares the view's object, so the plain view pointer it keeps lasts as long as
    // it does.
    auto& preloader = view.Owner().AddComponent<Preloader>();
    preloader.SetView(&view);
    preloader.SetABMenu(&BuildABMenu(scene, kStartScreensLayer, store));
    BuildGdprPopup(scene, kStartScreensLayer);
    BuildTrackingRequestPopup(scene, kStartScreensLayer);
    // These indices rely on the constructor's order: SDK first, Main second.
    preloader.Scenes()[0].Builder = std::move(sdkScene);
    preloader.Scenes()[1].Builder = std::move(mainScene);
    return preloader;
}

}  // namespace Game
