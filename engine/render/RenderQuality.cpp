#include "engine/render/RenderQuality.h"

#include "engine/core/ProcessState.h"

namespace qv {

namespace {
const int kReset = ProcessState::AddReset("render quality", [] { RenderQuality::Reset(); });
}  // namespace

// The setters live here, so that whoever changes the quality links the reset above.
void RenderQuality::SetShadows(ShadowQuality quality) {
    (void)kReset;
    _shadows = quality;
}

void RenderQuality::SetMaximumShaderLevel(int level) {
    (void)kReset;
    _maximumShaderLevel = level;
}

void RenderQuality::Reset() {
    _shadows = ShadowQuality::All;
    _maximumShaderLevel = 600;
}

}  // namespace qv
