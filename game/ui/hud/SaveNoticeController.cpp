#include "game/ui/hud/SaveNoticeController.h"

#include "engine/core/Log.h"

namespace Game {

SaveNoticeController::SaveNoticeController(SaveNoticeView& view, qv::PreferencesStore& store)
    : _view(view), _store(store) {
    _listener = _store.AddSaveListener([this](bool failing) { OnSaveFailing(failing); });
}

SaveNoticeController::~SaveNoticeController() { _store.RemoveSaveListener(_listener); }

void SaveNoticeController::OnSaveFailing(bool failing) {
    if (!failing) return;  // the next outage is told again
    ++_timesShown;
    qv::Log::Warning("[SaveNoticeController] the player is told that progress is not being saved: {}", _store.SaveFailure());
    StopAllRoutines();
    StartRoutine(ShowForAWhile(this));
}

qv::Routine SaveNoticeController::ShowForAWhile(SaveNoticeController* self) {
    self->_view.PlayShowAnimation();
    // Real time: the notice must go in slow motion and on a paused screen too.
    co_await qv::RealSeconds(ShowSeconds);
    self->_view.PlayHideAnimation();
}

}  // namespace Game
