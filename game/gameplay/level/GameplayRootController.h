#pragma once
// Owns the per-level-type controller sets: creates a set's controllers (as its own children) the first time
// a level of that type is pre-loaded, shares one instance between sets that name the same class, and
// switches the sets off and on when the level type changes.
//
//     sets.Register<FinishTrackController>({LevelType::Regular, LevelType::Gym});
//     // ... LevelEvents::PreLoaded with GameModel::LevelType == Gym:
//     //     the Regular set's controllers go inactive, the Gym set's are created or made active.
//
// Switched-off controllers are never destroyed: they keep their fields and listeners and hear nothing.
// Lifetime: a singleton of the root context, Low priority (it switches after the other listeners of
// PreLoaded ran). The sets' controllers live as long as it does.
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/gameplay/level/LevelControllerSets.h"

#include <map>
#include <vector>

namespace Game {

class GameplayRootController : public Zelmo::Controller {
public:
    GameplayRootController(GameModel& model, const LevelControllerSets& sets);

    /// Adds one more registration, as the bound sets do; for a type met first it starts an empty set.
    template <class T>
    void RegisterController(std::initializer_list<LevelType> types) {
        _sets.Register<T>(types);
    }

    LevelType LastLevelType() const { return _lastLevelType; }
    /// The created controllers of a type's set, in registration order; empty before first use.
    const std::vector<Zelmo::Controller*>& CreatedControllers(LevelType type) const;

private:
    void OnPreLoaded();
    const std::vector<Zelmo::Controller*>& GetSet(LevelType type);
    Zelmo::Controller* FindCreated(const std::type_info& type) const;

    GameModel& _model;
    LevelControllerSets _sets;
    std::map<LevelType, std::vector<Zelmo::Controller*>> _created;
    LevelType _lastLevelType = LevelType::Unknown;
};

}  // namespace Game
