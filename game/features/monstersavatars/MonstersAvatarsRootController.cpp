/*
 * Gives each monster type that joins the squad one avatar in the row. A join reserves a view index
 * in _preparing, the Prepare routine loads the portrait, and the type then moves to
 * _controllersByType with its own controller. The two maps together count the views taken, so they
 * must change in step; ClearAvatars empties both at once.
 */
#include "game/features/monstersavatars/MonstersAvatarsRootController.h"

#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"

namespace Game {

MonstersAvatarsRootController::MonstersAvatarsRootController(MonstersAvatarsLayoutView& layoutView,
                                                             const Zelmo::ViewList<MonsterAvatarView>& views,
                                                             MonstersAvatarsService& service)
    : _layoutView(layoutView), _views(views), _service(service) {
    _layoutView.Owner().SetActive(true);
    for (MonsterAvatarView* view : _views) view->HideImmediately();
}

void MonstersAvatarsRootController::OnEnabled() {
    AddListener(MonsterEvents::AddToSquad, {this, &MonstersAvatarsRootController::OnAddToSquad});
    AddListener(LevelEvents::Restart, {this, &MonstersAvatarsRootController::OnRestart});
    // Each gym level starts with an empty row, as after a restart.
    AddListener(LevelEvents::Loaded, {this, &MonstersAvatarsRootController::OnRestart});
    AddListener(BattleEvents::Win, {this, &MonstersAvatarsRootController::OnWin});
}

void MonstersAvatarsRootController::OnDisabled() {
    RemoveListener(MonsterEvents::AddToSquad, {this, &MonstersAvatarsRootController::OnAddToSquad});
    RemoveListener(LevelEvents::Restart, {this, &MonstersAvatarsRootController::OnRestart});
    RemoveListener(LevelEvents::Loaded, {this, &MonstersAvatarsRootController::OnRestart});
    RemoveListener(BattleEvents::Win, {this, &MonstersAvatarsRootController::OnWin});
    // The order matters: ClearAvatars stops the loading routines and disposes the avatars before
    // the service releases the portraits, so no Prepare resumes with a released sprite. The views
    // drop their own sprites last.
    for (MonsterAvatarView* view : _views) view->HideImmediately();
    ClearAvatars();
    _service.ReleaseSprites();
    for (MonsterAvatarView* view : _views) view->ReleaseSprite();
}

void MonstersAvatarsRootController::OnAddToSquad(std::shared_ptr<MonsterData> monster) {
    if (!monster || !monster->Model) return;
    const MonsterType type = monster->Type;
    // A type gets one avatar however many of its monsters join, and a type without a portrait
    // takes no view.
    if (_controllersByType.count(type) || _preparing.count(type) || !_service.HasSprite(type)) return;
    // Avatars still loading hold their views too.
    const size_t index = _controllersByType.size() + _preparing.size();
    // Views are taken from the front and freed only all together, so the count is also the next
    // free index. With one avatar shown and one loading the index is 2, the last of three views; a
    // further type gets 3 and is turned away.
    if (index >= _views.size()) return;
    // Reserved before the routine starts, because Prepare erases this entry when its load ends.
    _preparing[type] = index;
    StartRoutine(Prepare(this, type, monster->Model, index));
}

// The shared pointer is held by value in the coroutine, which keeps the model alive during the
// load. The index was fixed at the join, so portraits that finish out of order still land in their
// own views.
qv::Routine MonstersAvatarsRootController::Prepare(MonstersAvatarsRootController* self, MonsterType type,
                                                   std::shared_ptr<MonsterModel> model, size_t index) {
    co_await self->_service.LoadSprite(type);
    // There is no wait between this erase and the insert below, so the type passes from one map to
    // the other in a single step of the routine.
    self->_preparing.erase(type);
    const qv::ui::Sprite sprite = self->_service.GetSprite(type);
    auto& avatar = self->CreateController<MonsterAvatarController>(Zelmo::Arguments{model, sprite, *self->_views[index]});
    self->_controllersByType[type] = &avatar;
    self->_layoutView.RedrawLayout();
}

void MonstersAvatarsRootController::OnRestart() {
    for (MonsterAvatarView* view : _views) view->PlayHideAnimation();
    ClearAvatars();
}

// Only the views hide. The avatars stay in the map until a restart, a level load or a switch-off
// clears them.
void MonstersAvatarsRootController::OnWin() { HideViews(); }

void MonstersAvatarsRootController::HideViews() {
    for (MonsterAvatarView* view : _views) view->PlayHideAnimation();
}

void MonstersAvatarsRootController::ClearAvatars() {
    // The portraits still loading would otherwise take a view in the next level.
    StopAllRoutines();
    _preparing.clear();
    for (auto& [type, avatar] : _controllersByType) avatar->Dispose();
    _controllersByType.clear();
}

}  // namespace Game
