/*
 * Runs the finish of a bonus level as two coroutines started by different events. Loading places
 * the closed chest at the last arena; reaching that arena starts the wait that ends in
 * ChestReached, and the final kick opens the chest, sends ChestOpened and launches the rockets one
 * after another. Load, restart and disabling stop the running routines and close the chest again,
 * so a wait left from the old run cannot report into the new one.
 */
#include "game/gameplay/bonus/ChestController.h"

#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

ChestController::ChestController(ChestView& view, GameModel& model, ChestSettings& settings, Zelmo::IPopupsManager& popups)
    : _view(view), _model(model), _settings(settings), _popups(popups) {
    AddListener(LevelEvents::Loaded, {this, &ChestController::OnLoaded});
    AddListener(LevelEvents::Restart, {this, &ChestController::OnRestart});
    AddListener(GameEvents::ArenaReached, {this, &ChestController::OnArenaReached});
    AddListener(GameEvents::FinalKick, {this, &ChestController::OnFinalKick});
}

void ChestController::OnDisabled() {
    StopAllRoutines();
    _view.ResetState();
    _view.SetVisible(false);
    _opened = false;
}

void ChestController::OnLoaded() {
    StopAllRoutines();
    const ArenaTransformData& arena = _model.LastArenaTransformData();
    // The settings give the chest's place in the arena's own axes, so the arena's rotation is
    // applied first: an offset of (0, 0, 3) in an arena turned 90 degrees about y lands 3 m along
    // world +x.
    const qv::Vec3 position = arena.Position + arena.Rotation * _settings.Position;
    _view.SetPose(position, arena.Rotation);
    _model.ChestPosition = position;
    _view.SetVisible(true);
    _view.ResetState();
    _opened = false;
}

void ChestController::OnRestart() {
    // Stopping the routines also drops the bursts still pending from the fireworks already launched.
    StopAllRoutines();
    _view.ResetState();
    _opened = false;
}

void ChestController::OnArenaReached() { StartRoutine(ReachChest(this)); }

qv::Routine ChestController::ReachChest(ChestController* self) {
    while (self->_model.IsArenaReaching()) co_await qv::NextTick();
    // A bonus level has one arena: the upgrade is offered here whenever the companion can still grow.
    if (self->_model.IsSquadCanBeUpgraded()) {
        self->_popups.ShowPopup(std::string(PopupType::MonstersUpgrade));
        while (!self->_popups.IsEmpty()) co_await qv::NextTick();
    }
    self->DispatchEvent(BonusEvents::ChestReached);
}

void ChestController::OnFinalKick() {
    // Set before ChestOpened goes out, so a listener that asks IsOpened() already gets true.
    _opened = true;
    _view.PlayOpenAnimation();
    DispatchEvent(BonusEvents::ChestOpened);
    StartRoutine(Fireworks(this));
}

qv::Routine ChestController::Fireworks(ChestController* self) {
    co_await qv::Seconds(self->_settings.FireworksDelay);
    for (size_t i = 0; i < self->_view.Fireworks().size(); ++i) {
        self->_view.Fireworks()[i].Play();
        self->DispatchEvent(GameEvents::FireworksShot);
        // Scheduled rather than awaited, so a burst does not hold up the next launch: with a
        // lifetime of 0.6 and an interval of 0.3, the second rocket leaves 0.3 s before the first
        // one bursts.
        self->DelayedCall(self->_settings.FireworksLifetime, [self] { self->DispatchEvent(GameEvents::FireworksExplosion); });
        co_await qv::Seconds(self->_settings.FireworksInterval);
    }
}

}  // namespace Game
