#pragma once
// The "Monsters" popup's view: the collection's grid in a vertical scroll area, a close cross and the dimmed
// background, which closes it too.
//
//     MonstersPopupView& view = BuildMonstersPopupView(scene, popupsRoot, sprites);   // MonstersPopupLayout.h
//     view.SetContentPosition(view.GetTargetPosition(item, 120));   // the item near the top
//
// Positions are the scroll area's vertical normalised position: 1 at the top, 0 at the bottom.
// Passive: the controller decides every value; closing is reported only while the view is interactable.
// Lifetime: the parts are followed by checked handles; the signal is the view's own.
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class MonstersPopupView : public HidableObject {
public:
    struct Parts {
        qv::GameObject* ButtonsContainer = nullptr;
        SimpleButton* CloseButton = nullptr;
        qv::ui::ScrollRect* ScrollRect = nullptr;
        SimpleButton* ScreenButton = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> CloseClicked;

    qv::GameObject* ButtonsContainer() const { return _buttonsContainer.Get(); }
    float GetContentPosition() const;
    void SetContentPosition(float position);
    /// The position that puts `item` `offsetY` units below the top of the scroll area, within 0..1.
    float GetTargetPosition(const qv::ui::RectTransform& item, float offsetY);

private:
    void OnCloseClicked();

    qv::Handle<qv::GameObject> _buttonsContainer;
    qv::Handle<SimpleButton> _closeButton;
    qv::Handle<qv::ui::ScrollRect> _scrollRect;
    qv::Handle<SimpleButton> _screenButton;
};

}  // namespace Game
