#pragma once
// Owns the per-level-type controller sets: creates a set's controllers (as its own children) the first time
// a level of that type is pre-loaded, shares one instance between sets that name the same class, and
// switches the sets off and on when the level type changes.
//
//     root.RegisterController<FinishTrackController>({LevelType::Regular, LevelType::Gym});
//     // ... LevelEvents::PreLoaded with GameModel::LevelType == Gym:
//     //     the Regular set's controllers go inactive, the Gym set's are created or made active.
//
// It registers the bound sets' rows when it is made, type by type in their order; a class registered later
// must be bound in the context as the sets bind theirs.
// Switched-off controllers are never destroyed: they keep their fields and listeners and hear nothing.
// Lifetime: a singleton of the root context, Low priority (it switches after the other listeners of
// PreLoaded ran). The sets' controllers live as long as it does.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/gameplay/level/LevelControllerSets.h"

#include <initializer_list>
#include <map>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Game {

class GameplayRootController : public Zelmo::Controller {
public:
    GameplayRootController(GameModel& model, const LevelControllerSets& sets);

    /// Appends T to the set of each level type, in order; a level type met first gets an empty list of
    /// registered types and one of created controllers. Registering T twice for a type lists it twice.
    template <class T>
    void RegisterController(std::initializer_list<LevelType> types) {
        static_assert(std::is_base_of_v<Zelmo::Controller, T>, "a set holds controllers");
        for (LevelType type : types) RegisterController(typeid(T), type);
    }

    LevelType LastLevelType() const { return _lastLevelType; }
    /// The classes registered for a type, in registration order; empty for a type with no set.
    const std::vector<const std::type_info*>& RegisteredControllers(LevelType type) const;
    /// The created controllers of a type's set, in registration order; empty before first use.
    const std::vector<Zelmo::Controller*>& CreatedControllers(LevelType type) const;

private:
    void RegisterController(const std::type_info& controller, LevelType type);
    void OnPreLoaded();
    const std::vector<Zelmo::Controller*>& GetSet(LevelType type);
    Zelmo::Controller* FindCreated(const std::type_info& type) const;

    GameModel& _model;
    std::map<LevelType, std::vector<const std::type_info*>> _registeredControllers;
    std::map<LevelType, std::vector<Zelmo::Controller*>> _createdControllers;
    LevelType _lastLevelType = LevelType::Unknown;
};

}  // namespace Game
