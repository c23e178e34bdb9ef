#pragma once
// Audio advertisements played over the running game.
//
//     audioAds.PlaySkippable(true, 5);   // with an image, skippable after 5 s
//     audioAds.Stop();
//
// Contract: a play request starts on a later tick; Stop ends the one playing or about to play.
namespace qv::platform {

class AudioAds {
public:
    virtual ~AudioAds() = default;
    /// `skipCountdownSeconds`: how long before the player may skip it.
    virtual void PlaySkippable(bool useImage, float skipCountdownSeconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

}  // namespace qv::platform
