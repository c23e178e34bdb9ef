#include "game/gameplay/level/GameplayRootController.h"

#include "game/foundation/events/LevelEvents.h"

namespace Game {

GameplayRootController::GameplayRootController(GameModel& model, const LevelControllerSets& sets)
    : _model(model), _sets(sets) {
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    AddListener(LevelEvents::PreLoaded, {this, &GameplayRootController::OnPreLoaded});
}

const std::vector<Zelmo::Controller*>& GameplayRootController::CreatedControllers(LevelType type) const {
    static const std::vector<Zelmo::Controller*> none;
    auto found = _created.find(type);
    return found == _created.end() ? none : found->second;
}

void GameplayRootController::OnPreLoaded() {
    const LevelType type = _model.LevelType;
    if (type == _lastLevelType) return;
    // Off first, then on: a class shared by both sets ends up active.
    for (Zelmo::Controller* controller : GetSet(_lastLevelType)) controller->SetActive(false);
    for (Zelmo::Controller* controller : GetSet(type)) controller->SetActive(true);
    _lastLevelType = type;
}

const std::vector<Zelmo::Controller*>& GameplayRootController::GetSet(LevelType type) {
    std::vector<Zelmo::Controller*>& set = _created[type];
    if (!set.empty() || !_sets.HasSet(type)) return set;
    for (const LevelControllerSets::Entry& entry : _sets.Of(type)) {
        Zelmo::Controller* controller = FindCreated(*entry.Type);
        if (!controller) controller = &CreateController(*entry.Type);
        set.push_back(controller);
    }
    return set;
}

Zelmo::Controller* GameplayRootController::FindCreated(const std::type_info& type) const {
    for (const auto& [levelType, set] : _created)
        for (Zelmo::Controller* controller : set)
            if (typeid(*controller) == type) return controller;
    return nullptr;
}

}  // namespace Game
