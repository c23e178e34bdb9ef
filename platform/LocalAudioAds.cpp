/*
 * Runs one placeholder advertisement at a time, as one routine and one strip. _playing turns true
 * at the request, a tick before the strip appears.
 */
#include "platform/LocalAudioAds.h"

#include "engine/scene/World.h"

namespace qv::platform {

LocalAudioAds::LocalAudioAds(World& world, ServiceOverlay& overlay, ServiceLog& log)
    : _world(world), _overlay(overlay), _log(log) {}

LocalAudioAds::~LocalAudioAds() {
    _routine.Stop();
    _overlay.Close(_strip);
}

void LocalAudioAds::PlaySkippable(bool useImage, float skipCountdownSeconds) {
    _log.Write("audioAds", "PlaySkippable",
               Json(Json::ObjectType{{"useImage", Json(useImage)}, {"skipCountdown", Json(skipCountdownSeconds)}}));
    // The earlier routine must stop before a new one starts, or its ending would close the new
    // strip and clear _playing.
    _routine.Stop();
    _overlay.Close(_strip);
    _playing = true;
    _routine = _world.Routines().Start(Play(useImage), nullptr, "audioAds.play");
}

Routine LocalAudioAds::Play(bool useImage) {
    co_await NextTick();
    _strip = _overlay.ShowBanner(useImage ? "AD - audio placeholder + picture"
                                          : "AD - audio placeholder");
    co_await RealSeconds(kSeconds);
    _overlay.Close(_strip);
    _playing = false;
    // Logged after a full run only; Stop or a newer request ends the routine before this.
    _log.Write("audioAds", "Finished");
}

void LocalAudioAds::Stop() {
    _log.Write("audioAds", "Stop");
    _routine.Stop();
    _overlay.Close(_strip);
    _playing = false;
}

}  // namespace qv::platform
