#pragma once
// How much the renderer draws, for the whole process: cast shadows on or off, and the highest shading
// detail. A tester lowers them to see the game as a slow phone shows it.
//
//     qv::RenderQuality::SetShadows(qv::ShadowQuality::Disable);   // no shadow pass from the next picture
//     qv::RenderQuality::SetMaximumShaderLevel(200);              // plain two-band light, no outlines
//
// A sun's own castShadows still turns its shadows off; these only take detail away. Reset with the process
// state to shadows on and full detail.
#include <cstdint>

namespace qv {

enum class ShadowQuality : int32_t { Disable = 0, HardOnly = 1, All = 2 };

class RenderQuality {
public:
    /// Shading levels: at or above kFullShading surfaces get their rim, highlight and outline; below, only
    /// the two-band light.
    static constexpr int kFullShading = 300;

    static ShadowQuality Shadows() { return _shadows; }
    static void SetShadows(ShadowQuality quality);
    static bool ShadowsOn() { return _shadows != ShadowQuality::Disable; }
    static int MaximumShaderLevel() { return _maximumShaderLevel; }
    static void SetMaximumShaderLevel(int level);
    static bool FullShading() { return _maximumShaderLevel >= kFullShading; }
    static void Reset();

private:
    static inline ShadowQuality _shadows = ShadowQuality::All;
    static inline int _maximumShaderLevel = 600;
};

}  // namespace qv
