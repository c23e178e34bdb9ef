/*
 * Returns the placeholder by reference, which cannot express a missing object, so an empty handle
 * throws.
 */
#include "game/features/badges/BadgeUnlockSceneView.h"

#include <stdexcept>

namespace Game {

qv::GameObject& BadgeUnlockSceneView::BadgePlaceholder() const {
    auto* placeholder = _badgePlaceholder.Get();
    if (!placeholder) throw std::logic_error("BadgeUnlockSceneView: the stage has no badge placeholder");
    return *placeholder;
}

}  // namespace Game
