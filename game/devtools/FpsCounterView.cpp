/*
 * Writes the frame rate to a label held by handle and reads it back; with no label, writes are
 * dropped and reads give an empty string.
 */
#include "game/devtools/FpsCounterView.h"

#include <fmt/format.h>

namespace Game {

void FpsCounterView::SetValue(int fps) {
    if (auto* text = _fpsCounter.Get()) text->SetText(fmt::format("FPS:{}", fps));
}

std::string FpsCounterView::Shown() const {
    const auto* text = _fpsCounter.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Game
