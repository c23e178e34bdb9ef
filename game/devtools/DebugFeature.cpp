/*
 * Binds the tools in two independent steps: the console by its own check, then the rest only in a
 * development version. Within each step the views are bound before the controllers, whose
 * constructors may ask for them, as DebugConsoleController does.
 */
#include "game/devtools/DebugFeature.h"

#include "game/devtools/CreativeTextController.h"
#include "game/devtools/DebugConsoleController.h"
#include "game/devtools/DebugController.h"
#include "game/devtools/DebugPanelController.h"
#include "game/devtools/FpsCounterController.h"
#include "game/devtools/UnitTestsController.h"
#include "game/foundation/core/App.h"

namespace Game {

void DebugFeature::OnFeatureEnabled() {
    Zelmo::ContextBase& context = Context();
    if (App::IsConsoleAvailable()) {
        context.BindFromHierarchy<DebugConsoleView>();
        context.BindController<DebugConsoleController>();
    }
    // This return comes after the console's block, so a build that has the console but is no
    // development version still gets it.
    if (!App::IsDevVersion()) return;
    context.BindFromHierarchy<CreativeTextView>();
    context.BindFromHierarchy<DebugPanelView>();
    context.BindFromHierarchy<FpsCounterView>();
    context.BindController<CreativeTextController>();
    context.BindController<DebugPanelController>();
    context.BindController<DebugController>();
    context.BindController<FpsCounterController>();
    context.BindController<UnitTestsController>();
}

}  // namespace Game
