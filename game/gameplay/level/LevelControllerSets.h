#pragma once
// Which gameplay controllers each level type runs beside the ones every level uses. One list of
// registrations serves both the root context (which binds each class once, created only by its owner) and
// GameplayRootController (which creates and switches the sets).
//
//     LevelControllerSets sets = GameplayControllerSets();   // the game's sets
//     sets.BindControllers(context);                          // in InstallBindings
//     context.BindInstance(sets);
//     context.BindController<GameplayRootController>();
//
// A class registered for several types is one shared instance. Registering a class twice for one type lists
// it twice, and the set then holds that instance twice (it is switched twice, harmlessly).
// Lifetime: a value; the root context must keep the bound instance for its own life.
#include "framework/core/ContextBase.h"
#include "game/foundation/datatypes/LevelEnums.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Game {

class LevelControllerSets {
public:
    struct Entry {
        const std::type_info* Type = nullptr;
        /// Binds the class in a context: single, created only by its owner.
        std::function<void(Zelmo::ContextBase&)> Bind;
    };

    template <class T>
    void Register(std::initializer_list<LevelType> types) {
        static_assert(std::is_base_of_v<Zelmo::Controller, T>, "a set holds controllers");
        Register(Entry{&typeid(T),
                       [](Zelmo::ContextBase& context) {
                           if (!context.Container().template HasBinding<T>()) context.BindController<T>().NonLazy();
                       }},
                 types);
    }
    void Register(const Entry& entry, std::initializer_list<LevelType> types);

    /// Binds every registered class once, in the order first registered; a class already bound is left alone.
    void BindControllers(Zelmo::ContextBase& context) const;
    /// The classes of a type in registration order; empty for a type with no set.
    const std::vector<Entry>& Of(LevelType type) const;
    bool HasSet(LevelType type) const { return _sets.count(type) != 0; }

private:
    std::map<LevelType, std::vector<Entry>> _sets;
    std::vector<Entry> _order;
};

/// The game's sets by level type: see the definition. `avatarsRoot` is the Gym set's avatars row, which a
/// feature binds; without it the Gym set runs without avatars.
LevelControllerSets GameplayControllerSets(const std::optional<LevelControllerSets::Entry>& avatarsRoot = std::nullopt);

}  // namespace Game
