/*
 * Connects each row's change signal to that same row's redraw, then redraws them all once at
 * initialisation to set the starting layout.
 */
#include "game/ui/buttons/ButtonsLayoutController.h"

namespace Game {

ButtonsLayoutController::ButtonsLayoutController(const Zelmo::ViewList<ButtonsLayoutView>& views) : _views(views) {
    for (ButtonsLayoutView* view : _views)
        if (view) view->LayoutChanged.AddListener({view, &ButtonsLayoutView::RedrawLayout});
}

void ButtonsLayoutController::OnInitialized() {
    for (ButtonsLayoutView* view : _views)
        if (view) view->RedrawLayout();
}

}  // namespace Game
