#pragma once
// The leading constructor argument of a CollectablesController: one kind of pick-up and where its views are.
#include "framework/core/ViewCollections.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/gameplay/collectables/CollectableView.h"

#include <functional>
#include <vector>

namespace Game {

struct CollectablesList {
    /// The views of the current level, read anew at every load: the factory refills the list per level.
    std::function<std::vector<CollectableView*>()> Items;
    CollectableType Type = CollectableType::Unknown;

    /// Reads a shared, live list of one view kind.
    template <class T>
    static CollectablesList Of(const Zelmo::ViewList<T>& list, CollectableType type) {
        return {[&list] { return std::vector<CollectableView*>(list.begin(), list.end()); }, type};
    }
};

}  // namespace Game
