#pragma once
// A small rasteriser for the contact sheet: the game's look in software (two-band light with violet
// shadows, rim, highlight, baked occlusion, a dark outline), supersampled twice each way.
#include "tools/contact-sheet/SheetModel.h"

#include <cstdint>
#include <vector>

namespace sheet {

struct View {
    float yaw = 35;     // degrees about +y; 0 looks at the model's front
    float pitch = 14;   // degrees looking down
    glm::vec3 centre{0};
    float metresAcross = 2;  // the picture's height in metres
};

/// Draws `model` into an RGBA picture of `size` x `size` pixels; the background stays transparent.
std::vector<uint8_t> Render(const SheetModel& model, const View& view, int size);

}  // namespace sheet
