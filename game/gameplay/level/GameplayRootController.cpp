/*
 * Switches controller sets when a level of another type is pre-loaded. Registration only records
 * class types; the controllers themselves are made by GetSet on first use and kept in a second map
 * under the same level type. Both maps feed the switch, and the last level type tells which set to
 * turn off.
 */
#include "game/gameplay/level/GameplayRootController.h"

#include "game/foundation/events/LevelEvents.h"

namespace Game {

GameplayRootController::GameplayRootController(GameModel& model, const LevelControllerSets& sets) : _model(model) {
    // Only the types listed here are read from the sets; a new level type needs adding, or its
    // rows are not registered.
    for (LevelType type : {LevelType::Unknown, LevelType::Regular, LevelType::Bonus, LevelType::Creative, LevelType::Boss, LevelType::Gym})
        for (const LevelControllerSets::Entry& entry : sets.Of(type)) RegisterController(*entry.Type, type);
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    AddListener(LevelEvents::PreLoaded, {this, &GameplayRootController::OnPreLoaded});
}

void GameplayRootController::RegisterController(const std::type_info& controller, LevelType type) {
    _registeredControllers[type].push_back(&controller);
    _createdControllers.try_emplace(type);
}

const std::vector<const std::type_info*>& GameplayRootController::RegisteredControllers(LevelType type) const {
    static const std::vector<const std::type_info*> none;
    auto found = _registeredControllers.find(type);
    return found == _registeredControllers.end() ? none : found->second;
}

const std::vector<Zelmo::Controller*>& GameplayRootController::CreatedControllers(LevelType type) const {
    static const std::vector<Zelmo::Controller*> none;
    auto found = _createdControllers.find(type);
    return found == _createdControllers.end() ? none : found->second;
}

void GameplayRootController::OnPreLoaded() {
    const LevelType type = _model.LevelType;
    // A level of the same type leaves its controllers as they are, without an off and on.
    if (type == _lastLevelType) return;
    // Off first, then on: a class shared by both sets ends up active.
    for (Zelmo::Controller* controller : GetSet(_lastLevelType)) controller->SetActive(false);
    for (Zelmo::Controller* controller : GetSet(type)) controller->SetActive(true);
    _lastLevelType = type;
}

const std::vector<Zelmo::Controller*>& GameplayRootController::GetSet(LevelType type) {
    static std::vector<Zelmo::Controller*> none;
    auto registered = _registeredControllers.find(type);
    if (registered == _registeredControllers.end()) return none;
    // A filled set is returned as it stands, so classes must be registered before the first level
    // of their type.
    std::vector<Zelmo::Controller*>& set = _createdControllers[type];
    if (!set.empty()) return set;
    for (const std::type_info* controllerType : registered->second) {
        // The search includes the set being filled. After a Regular level, Gym reuses that level's
        // battle controller instead of making a second one.
        Zelmo::Controller* controller = FindCreated(*controllerType);
        if (!controller) controller = &CreateController(*controllerType);
        set.push_back(controller);
    }
    return set;
}

Zelmo::Controller* GameplayRootController::FindCreated(const std::type_info& type) const {
    for (const auto& [levelType, set] : _createdControllers)
        for (Zelmo::Controller* controller : set)
            if (typeid(*controller) == type) return controller;
    return nullptr;
}

}  // namespace Game
