#pragma once
// Fits its element to the screen's safe area (notches, rounded corners, the home bar), as UiSystem reports it.
// Put it on a full-screen child of a canvas; the layout pass sets its anchors each tick.
#include "engine/ui/LayoutElement.h"

namespace qv::ui {

class SafeArea : public Component, public LayoutController {
public:
    void ApplyLayout() override;
};

}  // namespace qv::ui
