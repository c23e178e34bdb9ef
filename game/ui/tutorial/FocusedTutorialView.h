#pragma once
// The focused tutorial's overlay: it dims the whole screen and takes every touch, while the one button the
// player must tap is lifted into its container above the dimming, with a hand bobbing on it.
//
//     FocusedTutorialView& focus = BuildFocusedTutorialView(scene, &root, sprites);   // a canvas of its own
//     FocusedTutorialView::MoveKeepingPlace(button, focus.Container());   // drawn above the overlay, in place
//     focus.SetHandLocalPosition(12, -12);
//
// Passive: the focused tutorial controller moves things in and out. Lifetime: the parts are checked handles.
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/foundation/components/HidableObject.h"

namespace qv {
class GameObject;
}

namespace Game {

class FocusedTutorialView : public HidableObject {
public:
    void SetParts(qv::ui::RectTransform* container, qv::ui::RectTransform* handTransform,
                  qv::ui::RectTransform* handLocalTransform);

    qv::ui::RectTransform* Container() const { return _container.Get(); }
    qv::ui::RectTransform* HandTransform() const { return _handTransform.Get(); }
    void SetHandLocalPosition(float x, float y);
    qv::Vec2 HandLocalPosition() const;

    /// Moves an interface element under another parent, on any canvas, so that it stays where it was on
    /// the screen and keeps its size there.
    static void MoveKeepingPlace(qv::GameObject& element, qv::GameObject* parent);

private:
    qv::Handle<qv::ui::RectTransform> _container;
    qv::Handle<qv::ui::RectTransform> _handTransform;
    qv::Handle<qv::ui::RectTransform> _handLocalTransform;
};

/// A canvas at the tutorial-focus layer over the popups: the dimming (which blocks touches), the container
/// and the hand. Hidden.
FocusedTutorialView& BuildFocusedTutorialView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
