/*
 * Checks each loaded level against the offer cycle and asks the popups manager for the offer when
 * enough monsters are left to fill it.
 */
#include "game/features/monstersoffer/MonstersOfferController.h"

#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>

namespace Game {

MonstersOfferController::MonstersOfferController(GameModel& model, MonstersOfferSettings& settings,
                                                 MonstersService& monsters, Zelmo::IPopupsManager& popups)
    : _model(model), _settings(settings), _monsters(monsters), _popups(popups) {
    AddListener(LevelEvents::Loaded, {this, &MonstersOfferController::OnLevelLoaded});
}

bool MonstersOfferController::IsOfferLevel(int level) const {
    // With a cycle of 6 and a target of 1, level 13 matches because 13 % 6 = 1. The lower bound of
    // 1 keeps a zero cycle size from dividing by zero.
    return level % std::max(1, _settings.CycleSize) == _settings.TargetCycleLevel;
}

void MonstersOfferController::OnLevelLoaded() {
    if (IsOfferLevel(_model.LevelNumber()) && _monsters.HasMonstersForOffer(_settings.MonstersInOffer))
        _popups.ShowPopup(std::string(PopupType::MonstersOffer));
}

}  // namespace Game
