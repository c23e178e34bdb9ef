#include "app/PlayStateController.h"

#include "engine/serialization/Record.h"
#include "framework/popups/PopupsEvents.h"

#include <algorithm>

namespace Game {

PlayStateController::PlayStateController(GameModel& model) : _model(model) {
    AddListener(Zelmo::PopupsEvents::Show, {this, &PlayStateController::OnShow});
    AddListener(Zelmo::PopupsEvents::Hidden, {this, &PlayStateController::OnHidden});
}

void PlayStateController::OnShow(std::string type) {
    std::erase(_shown, type);
    _shown.push_back(std::move(type));
}

void PlayStateController::OnHidden(std::string type) { std::erase(_shown, type); }

void PlayStateController::Fill(qv::PlayState& state) const {
    state.level = _model.LevelNumber();
    state.levelType = std::string(qv::EnumName(_model.LevelType));
    state.levelState = std::string(qv::EnumName(_model.LevelState));
    state.gems = _model.GemsBalance;
    std::vector<std::string> squad;
    for (const auto& monster : _model.SquadMonsters)
        if (monster) squad.emplace_back(qv::EnumName(monster->Type));
    state.squad = std::move(squad);
    if (!_shown.empty()) state.popup = _shown.back();
}

qv::PlaySense PlayStateController::Sense() const {
    qv::PlaySense sense;
    sense.steerable = _model.HeroState == HeroState::Running;
    sense.heroLateral = _model.HeroOffsetX;
    return sense;
}

}  // namespace Game
