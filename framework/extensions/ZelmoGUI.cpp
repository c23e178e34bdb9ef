/*
 * Adds filled rectangles to a draw list in a background colour shared by all callers, which
 * DrawColouredRect swaps for one box and puts back.
 */
#include "framework/extensions/ZelmoGUI.h"

namespace Zelmo::ZelmoGUI {
namespace {
qv::Vec4 gBackground{1};
}  // namespace

qv::Vec4 BackgroundColor() { return gBackground; }
void SetBackgroundColor(qv::Vec4 color) { gBackground = color; }

void DrawBox(qv::UiDrawList& list, qv::UiRect rect) {
    const qv::Vec2 corners[4] = {{rect.x, rect.y},
                                 {rect.x + rect.width, rect.y},
                                 {rect.x + rect.width, rect.y + rect.height},
                                 {rect.x, rect.y + rect.height}};
    // Listed in corner order from the bottom left; v runs from 1 at the bottom to 0 at the top.
    const qv::Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(nullptr, corners, uvs, gBackground);
}

void DrawColouredRect(qv::UiDrawList& list, qv::UiRect rect, qv::Vec4 color) {
    qv::Vec4 saved = BackgroundColor();
    SetBackgroundColor(color);
    DrawBox(list, rect);
    SetBackgroundColor(saved);
}

}  // namespace Zelmo::ZelmoGUI
