#pragma once
// The 3D stage of the "BadgeUnlock" popup: where the earned badge turns, lit apart from the sun. The
// interface places the stage over the popup; the popup shows and hides it with itself.
#include "engine/scene/GameObject.h"
#include "game/foundation/components/HidableObject.h"

namespace Game {

class BadgeUnlockSceneView : public HidableObject {
public:
    void SetBadgePlaceholder(qv::GameObject* placeholder) { _badgePlaceholder = placeholder; }
    /// Throws std::logic_error when the stage has no placeholder.
    qv::GameObject& BadgePlaceholder() const;

private:
    qv::Handle<qv::GameObject> _badgePlaceholder;
};

}  // namespace Game
