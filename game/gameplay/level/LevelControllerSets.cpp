/*
 * Keeps each registration twice: in a list per type, repeats included, and in one list without
 * repeats that binding walks.
 */
#include "game/gameplay/level/LevelControllerSets.h"

#include <algorithm>

namespace Game {

void LevelControllerSets::Register(const Entry& entry, std::initializer_list<LevelType> types) {
    for (LevelType type : types) _sets[type].push_back(entry);
    // Compares type_info values, since one type's objects may differ in address.
    const bool known = std::any_of(_order.begin(), _order.end(), [&](const Entry& e) { return *e.Type == *entry.Type; });
    if (!known) _order.push_back(entry);
}

void LevelControllerSets::BindControllers(Zelmo::ContextBase& context) const {
    for (const Entry& entry : _order) entry.Bind(context);
}

const std::vector<LevelControllerSets::Entry>& LevelControllerSets::Of(LevelType type) const {
    // Static, so the reference returned outlives the call.
    static const std::vector<Entry> none;
    auto found = _sets.find(type);
    return found == _sets.end() ? none : found->second;
}

}  // namespace Game
