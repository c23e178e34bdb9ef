#pragma once
// Keeps every heads-up button row laid out: once at initialisation, in list order, and whenever a listed
// button of a row is shown or hidden.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/ui/buttons/ButtonsLayoutView.h"

namespace Game {

class ButtonsLayoutController : public Zelmo::Controller {
public:
    explicit ButtonsLayoutController(const Zelmo::ViewList<ButtonsLayoutView>& views);

protected:
    void OnInitialized() override;

private:
    const Zelmo::ViewList<ButtonsLayoutView>& _views;
};

}  // namespace Game
