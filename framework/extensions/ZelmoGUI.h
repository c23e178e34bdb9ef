#pragma once
// A debug drawing aid for tools and overlays: coloured boxes drawn straight into an interface draw list.
//
//     Zelmo::ZelmoGUI::DrawColouredRect(list, {20, 20, 300, 40}, Zelmo::ZelmoGUI::Colors::Green);
//
// Like an immediate-mode box, the rectangle is filled with the background colour, which the call sets to the
// given colour for this one box and then restores.
#include "engine/render/UiDrawList.h"

namespace Zelmo::ZelmoGUI {

struct Colors {
    static constexpr qv::Vec4 Red{0.8f, 0.6f, 0.6f, 1};
    static constexpr qv::Vec4 Green{0.4f, 0.6f, 0.4f, 1};
    static constexpr qv::Vec4 Blue{0.6f, 0.6f, 0.8f, 1};
    static constexpr qv::Vec4 Gray{0.3f, 0.3f, 0.3f, 1};
    static constexpr qv::Vec4 Yellow{0.8f, 0.8f, 0.2f, 0.6f};
    static constexpr qv::Vec4 Brown{0.7f, 0.5f, 0.2f, 0.6f};
};

/// The colour boxes are filled with; white at first.
qv::Vec4 BackgroundColor();
void SetBackgroundColor(qv::Vec4 color);
/// Draws an empty box filled with the background colour (screen pixels, origin bottom left).
void DrawBox(qv::UiDrawList& list, qv::UiRect rect);
/// Draws a box in `color`, leaving the background colour as it was.
void DrawColouredRect(qv::UiDrawList& list, qv::UiRect rect, qv::Vec4 color);

}  // namespace Zelmo::ZelmoGUI
