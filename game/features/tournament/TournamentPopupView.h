#pragma once
// The "Tournament" popup: the leaderboard in a vertical scroll area, the time left and a close cross.
//
//     view.SetTimerValue(secondsLeft);
//     view.SetContentPosition(view.GetTargetPosition(playerRow, offset));   // the player's row near the top
//
// Positions are the scroll area's vertical normalised position: 1 at the top, 0 at the bottom.
// Passive: closing is reported only while the view is interactable. Lifetime: parts by checked handles.
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/components/CountDownTimer.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class TournamentPopupView : public HidableObject {
public:
    struct Parts {
        qv::GameObject* ItemsContainer = nullptr;
        Zelmo::CountDownTimer* CountDownTimer = nullptr;
        SimpleButton* CloseButton = nullptr;
        qv::ui::ScrollRect* ScrollRect = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> CloseClicked;

    qv::GameObject* ItemsContainer() const { return _itemsContainer.Get(); }
    void SetTimerValue(int64_t seconds);
    float GetContentPosition() const;
    /// Clamped to 0..1.
    void SetContentPosition(float position);
    /// The position that puts `row` `offsetY` units below the top of the scroll area, at least 0.
    float GetTargetPosition(const qv::ui::RectTransform& row, float offsetY);

private:
    void OnCloseClicked();

    qv::Handle<qv::GameObject> _itemsContainer;
    qv::Handle<Zelmo::CountDownTimer> _countDownTimer;
    qv::Handle<SimpleButton> _closeButton;
    qv::Handle<qv::ui::ScrollRect> _scrollRect;
};

}  // namespace Game
