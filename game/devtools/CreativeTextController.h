#pragma once
// Shows the creative caption over each level while the debug panel has it on, and fades it out on a fail.
//
//     context.BindFromHierarchy<CreativeTextView>();
//     context.BindController<CreativeTextController>();   // turns the caption off at every start
#include "framework/core/Controller.h"
#include "game/devtools/CreativeTextSettings.h"
#include "game/devtools/CreativeTextView.h"

namespace Game {

class CreativeTextController : public Zelmo::Controller {
public:
    CreativeTextController(CreativeTextView& view, CreativeTextSettings& settings);

private:
    void Show();
    void Hide() { _view.PlayHideAnimation(); }

    CreativeTextView& _view;
    CreativeTextSettings& _settings;
};

}  // namespace Game
