#pragma once
// Capture settings for recording play; nothing in the game reads them.
#include "engine/serialization/Record.h"

#include <cstdint>

namespace Game {

struct VideoRecorderSettings {
    bool EnableRecording = false;
    bool EnableAudio = false;
    bool EnableLevelNumeration = false;
    bool CapFrameRate = false;
    /// Seconds.
    float StopRecordingDelay = 0;
    int32_t FrameRate = 0;
    /// Seconds.
    int32_t Duration = 0;
    QV_FIELDS(VideoRecorderSettings, EnableRecording, EnableAudio, EnableLevelNumeration, CapFrameRate, StopRecordingDelay, FrameRate, Duration);
};

}  // namespace Game
