#pragma once
// The clickable slot over one chest, with the two ways its prize is shown: gems (the regular view) or a hat.
#include "engine/scene/Object.h"
#include "framework/signals/Signal.h"
#include "game/features/chestroom/ChestRoomPrizeView.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class ChestRoomItemView : public qv::Component {
public:
    void SetParts(SimpleButton* button, ChestRoomPrizeView* regularPrize, ChestRoomPrizeView* skinPrize);

    Zelmo::Signal<> Clicked;

    void ShowPrize(const ChestRoomPrizeData& prize);
    void HidePrizes();
    /// An opened chest takes no more taps.
    void SetClickable(bool clickable);
    ChestRoomPrizeView* RegularPrize() const { return _regularPrize.Get(); }

private:
    void OnClicked() { Clicked.Invoke(); }

    qv::Handle<SimpleButton> _button;
    qv::Handle<ChestRoomPrizeView> _regularPrize, _skinPrize;
};

}  // namespace Game
