#pragma once
// The leading constructor argument of a ChargeableGatesController: the gates of one kind.
#include "framework/core/ViewCollections.h"
#include "game/gameplay/gates/ChargeableGate.h"

#include <functional>
#include <vector>

namespace Game {

struct ChargeableGatesList {
    /// The gates of the current level, read anew at every load: the factory refills the list per level.
    std::function<std::vector<ChargeableGate*>()> Gates;

    template <class T>
    static ChargeableGatesList Of(const Zelmo::ViewList<T>& list) {
        return {[&list] { return std::vector<ChargeableGate*>(list.begin(), list.end()); }};
    }
};

}  // namespace Game
