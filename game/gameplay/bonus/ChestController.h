#pragma once
// The bonus level's chest: placed at the level's last arena, it waits for the hero and its companion to
// arrive, offers the squad upgrade while the companion can still grow, then reports the chest reached; the
// power bar and the orbs follow, and the final kick opens it with its fountain of gems and a salvo of
// fireworks. BonusEvents::ChestOpened then wins the level (GameLoopController).
//
//     BindFromHierarchy<ChestView>();
//     BindController<ChestController>().NonLazy();   // the gameplay root creates it for Bonus levels
//
// Events heard: LevelEvents Loaded (placed, closed, shown) and Restart (closed, routines and pending bursts
// stopped), GameEvents ArenaReached and FinalKick. Dispatched: BonusEvents ChestReached and ChestOpened,
// GameEvents FireworksShot for each launch and FireworksExplosion for each burst. Popup: "MonstersUpgrade".
// Lifetime: created with the Bonus set and kept; switched off (chest hidden, routines stopped) on other types.
// Nothing here can lose a level: a bonus level has no enemy and no obstacle.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/ChestSettings.h"
#include "game/gameplay/bonus/ChestView.h"

namespace Game {

class ChestController : public Zelmo::Controller {
public:
    ChestController(ChestView& view, GameModel& model, ChestSettings& settings, Zelmo::IPopupsManager& popups);

    bool IsOpened() const { return _opened; }

protected:
    void OnDisabled() override;

private:
    void OnLoaded();
    void OnRestart();
    void OnArenaReached();
    void OnFinalKick();
    static qv::Routine ReachChest(ChestController* self);
    static qv::Routine Fireworks(ChestController* self);

    ChestView& _view;
    GameModel& _model;
    ChestSettings& _settings;
    Zelmo::IPopupsManager& _popups;
    bool _opened = false;
};

}  // namespace Game
