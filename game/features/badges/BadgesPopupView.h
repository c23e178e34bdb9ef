#pragma once
// The "Badges" popup: a place for every badge, the earned ones holding their badge, the others the gym level
// that earns them. The close button and a tap anywhere close it, once it has finished popping in.
//
//     view.SetActiveSlots(player.BadgesUnlocked);        // labels only on the places not yet earned
//     badge = template.Build(scene, &view.GetPlaceholder(i));
//
// The placeholders are 3D objects that the interface places over each slot; the popup turns them to sway.
// Lifetime: parts are followed by checked handles; the signal is the view's own.
#include "engine/scene/GameObject.h"
#include "framework/signals/Signal.h"
#include "game/features/badges/BadgeSlotView.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

#include <vector>

namespace Game {

class BadgesPopupView : public HidableObject {
public:
    struct Parts {
        std::vector<BadgeSlotView*> Slots;
        std::vector<qv::GameObject*> Placeholders;
        SimpleButton* CloseButton = nullptr;
        SimpleButton* ScreenButton = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> CloseClicked;

    /// Slot i shows exactly when i >= amount.
    void SetActiveSlots(int amount);
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    /// Clamped into the slots; null when there are none.
    BadgeSlotView* GetSlot(int index) const;
    qv::GameObject* GetPlaceholder(int index) const;
    bool IsSlotShown(int index) const;

private:
    void OnClose();

    std::vector<qv::Handle<BadgeSlotView>> _slots;
    std::vector<qv::Handle<qv::GameObject>> _placeholders;
    qv::Handle<SimpleButton> _closeButton;
    qv::Handle<SimpleButton> _screenButton;
};

}  // namespace Game
