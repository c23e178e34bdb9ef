#pragma once
// Audio advertisements on this machine play no sound: a labelled strip at the bottom says one is playing
// (and, with `useImage`, that its picture would show) for 15 s or until Stop.
//
// Lifetime: on destruction its routine stops and its strip closes.
#include "engine/routines/Routine.h"
#include "platform/AudioAds.h"
#include "platform/ServiceLog.h"
#include "platform/ServiceOverlay.h"

namespace qv::platform {

class LocalAudioAds final : public AudioAds {
public:
    /// How long a placeholder audio advertisement lasts, in unscaled seconds.
    static constexpr double kSeconds = 15;

    LocalAudioAds(World& world, ServiceOverlay& overlay, ServiceLog& log);
    ~LocalAudioAds() override;
    LocalAudioAds(const LocalAudioAds&) = delete;
    LocalAudioAds& operator=(const LocalAudioAds&) = delete;

    void PlaySkippable(bool useImage, float skipCountdownSeconds) override;
    void Stop() override;
    bool IsPlaying() const override { return _playing; }

private:
    Routine Play(bool useImage);

    World& _world;
    ServiceOverlay& _overlay;
    ServiceLog& _log;
    bool _playing = false;
    Handle<GameObject> _strip;
    RoutineHandle _routine;
};

}  // namespace qv::platform
