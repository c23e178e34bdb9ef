/*
 * Runs the hat offer from level event to level event: loading picks the hat and sets the state,
 * starting or restarting loads its prefab and builds a copy in the stand, touching the stand
 * claims it, and completing the level while it is claimed shows the popup. _state and _skinData
 * carry this from handler to handler, and a handler acts only when the state fits. Clear has to
 * come between levels, since it alone moves Claimed on to Cooldown and Cooldown back to Disabled.
 */
#include "game/features/skinteasing/SkinTeasingController.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinTeasingEvents.h"

#include <glm/geometric.hpp>

namespace Game {

SkinTeasingController::SkinTeasingController(SkinTeasingView& view, SkinTeasingSettings& settings,
                                             SkinPlaceholderView& skinPlaceholder, SkinTeasingService& service,
                                             Zelmo::IPopupsManager& popupsManager)
    : _view(view), _settings(settings), _skinPlaceholder(skinPlaceholder), _service(service), _popupsManager(popupsManager) {
    AddListener(LevelEvents::Loaded, {this, &SkinTeasingController::OnLevelLoaded});
    AddListener(LevelEvents::Started, {this, &SkinTeasingController::OnLevelStarted});
    AddListener(LevelEvents::Restart, {this, &SkinTeasingController::OnLevelStarted});
    AddListener(LevelEvents::PreCompleted, {this, &SkinTeasingController::OnPreCompleted});
    AddListener(LevelEvents::Clear, {this, &SkinTeasingController::OnClear});
    _view.TriggerEnter.AddListener({this, &SkinTeasingController::OnTriggerEnter});
}

void SkinTeasingController::OnInitialized() {
    qv::GameObject& view = _view.Owner();
    const qv::Vec3 position = view.LocalPosition();
    const qv::Quat rotation = view.LocalRotation();
    const qv::Vec3 scale = view.LocalScale();
    // The local transform is read before the move and written back after it, so the stand keeps
    // the same offsets under the hat place whatever SetParent does to them.
    view.SetParent(&_skinPlaceholder.Owner());
    view.SetLocalPosition(position);
    view.SetLocalRotation(rotation);
    view.SetLocalScale(scale);
}

void SkinTeasingController::OnLevelLoaded() {
    if (_state == State::Cooldown) return;
    // The stand hangs under the hat place, so its position tells where the level put that place.
    // The test below takes the squared length: (0, 0, 12) gives 144 and passes, (0, 0, 0) gives 0
    // and fails.
    const qv::Vec3 at = _view.Owner().Position();
    // A level without a hat leaves its place at the origin.
    const bool placed = glm::dot(at, at) >= 1e-10f;
    _skinData = _service.IsAvailable() && placed ? _service.GetSkinData() : nullptr;
    // Until the run starts the stand stays empty, so the last level's hat never shows at the new place.
    _view.Owner().SetActive(false);
    _state = _skinData ? State::Enabled : State::Disabled;
}

void SkinTeasingController::OnLevelStarted() {
    // Claimed passes too: a restart after a pick-up builds the hat again and goes back to Enabled,
    // so it has to be collected anew.
    if ((_state != State::Enabled && _state != State::Claimed) || !_skinData) return;
    StartRoutine(CreateRoutine(this, _skinData));
}

qv::Routine SkinTeasingController::CreateRoutine(SkinTeasingController* self, SkinData* skin) {
    SceneObjectReference* reference = skin->PrefabReference();
    if (reference) co_await reference->LoadAsync();
    if (!reference || !reference->IsLoaded()) co_return;
    std::shared_ptr<Zelmo::Template<qv::GameObject>> prefab = reference->GetInstance();
    if (!prefab || !prefab->Build) co_return;
    if (qv::GameObject* old = self->_skinView.Get()) old->Destroy();
    qv::GameObject* container = self->_view.Container();
    if (!container) co_return;
    qv::GameObject& copy = prefab->Build(container->GetScene(), container);
    copy.SetLayer(0);
    copy.SetLocalEulerAngles(self->_settings.SkinLocalRotation);
    copy.SetLocalScale(qv::Vec3(self->_settings.SkinScale));
    self->_skinView = &copy;
    container->SetLocalPosition(self->_settings.SkinLocalPosition);
    // HideRoutine leaves the container at scale 0 after a pick-up; without this reset the hat of a
    // restarted level could not be seen.
    container->SetLocalScale(qv::Vec3(1));
    self->_view.Owner().SetActive(true);
    self->_state = State::Enabled;
}

void SkinTeasingController::OnTriggerEnter() {
    if (_state == State::Claimed || _state != State::Enabled || !_skinData) return;
    // Set before the event goes out, so listeners already see Claimed and a second contact stops
    // at the check above.
    _state = State::Claimed;
    DispatchEvent(SkinTeasingEvents::SkinCollected, static_cast<const SkinData*>(_skinData));
    StartRoutine(HideRoutine(this));
}

qv::Routine SkinTeasingController::HideRoutine(SkinTeasingController* self) {
    qv::Handle<qv::GameObject> container = self->_view.Container();
    co_await Zelmo::Tweener::TweenValue(1, 0, self->_settings.HideDuration, &Zelmo::Easing::QuadOut, [container](float scale) {
        if (qv::GameObject* c = container.Get()) c->SetLocalScale(qv::Vec3(scale));
    });
    self->_view.Owner().SetActive(false);
}

void SkinTeasingController::OnPreCompleted() {
    if (_state != State::Claimed || !_skinData) return;
    // The hat the hero wore, also when another hat became the least offered meanwhile (the worn one given
    // by a popup ahead): the popup then finds it owned and offers nothing.
    _popupsManager.ShowPopup(kPopup, _skinData);
}

// With a pick-up in level 5, Clear gives Cooldown, loading level 6 returns at once, the next Clear
// gives Disabled, and level 7 may offer a hat again.
void SkinTeasingController::OnClear() {
    if (_state == State::Cooldown) {
        _state = State::Disabled;
    } else if (_state == State::Claimed) {
        _state = State::Cooldown;
        _service.IncreaseTeasingCounter();
    }
}

}  // namespace Game
