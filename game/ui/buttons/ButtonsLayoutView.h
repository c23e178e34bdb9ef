#pragma once
// A row (or column) of heads-up buttons that closes or opens its gaps when one of its listed buttons is
// shown or hidden. A button of the row that is not listed moves with a redraw but triggers none.
//
//     auto& row = rowObject.AddComponent<Game::ButtonsLayoutView>();
//     row.SetParts(&layout, {&noAds, &monsters, &settings});   // each button carries a LayoutButton
//     row.LayoutChanged.AddListener({&row, &ButtonsLayoutView::RedrawLayout});   // the controller does this
//
// Lifetime: the layout and buttons are followed by checked handles; LayoutChanged is the view's own.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/services/localization/SimpleLayout.h"

#include <vector>

namespace Game {

class ButtonsLayoutView : public qv::Component {
public:
    void SetParts(SimpleLayout* layout, const std::vector<LayoutButton*>& buttons);

    /// Raised when a listed button becomes active or inactive.
    Zelmo::Signal<> LayoutChanged;

    void RedrawLayout();

private:
    void OnButtonChanged() { LayoutChanged.Invoke(); }

    qv::Handle<SimpleLayout> _layout;
    std::vector<qv::Handle<LayoutButton>> _buttons;
};

}  // namespace Game
