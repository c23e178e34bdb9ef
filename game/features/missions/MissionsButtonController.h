#pragma once
// The heads-up missions button: shown between levels once the missions run (while the interface is enabled),
// hidden once a level starts or a characters popup opens; its badge counts the missions waiting to be
// claimed. A tap opens "Missions".
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/missions/MissionsButtonView.h"
#include "game/features/missions/MissionsModel.h"
#include "game/features/missions/MissionsService.h"
#include "game/foundation/models/PlayerStateData.h"

namespace Game {

class MissionsButtonController : public Zelmo::Controller {
public:
    MissionsButtonController(MissionsButtonView& view, MissionsModel& model, PlayerStateData& playerState,
                             Zelmo::IPopupsManager& popupsManager, MissionsService& service);

    bool IsAvailable() const;

private:
    void Show();
    void Hide();
    void UpdateCounter();
    void OnButtonClicked();

    MissionsButtonView& _view;
    MissionsModel& _model;
    PlayerStateData& _playerState;
    Zelmo::IPopupsManager& _popupsManager;
    MissionsService& _service;
};

}  // namespace Game
