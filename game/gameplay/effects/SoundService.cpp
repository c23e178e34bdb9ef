/*
 * Builds one SoundPlayer per sound id from the settings, loading the clips up front, and plays ids
 * on request. PlaySound finds the player and passes it the real time; Play drops requests that
 * come too soon, and PlayInternal picks the variant and restarts its source. Each player holds its
 * own timestamp, round-robin position and last random choice, so one id's plays don't shift
 * another's.
 */
#include "game/gameplay/effects/SoundService.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

#include <string>

namespace Game {

SoundService::SoundService(const SoundSettings& settings, qv::Audio& audio) : _audio(audio) { InitSounds(settings.Sounds()); }

void SoundService::LogError(std::string_view message) const { qv::Log::Error("<color=red>[SoundService] {}</color>", message); }

void SoundService::InitSounds(const std::vector<SoundData>& sounds) {
    for (const auto& data : sounds) {
        if (data.Id == SoundID::None) {
            LogError("Trying to add sound without ID.");
            continue;
        }
        // The first record of an id wins; later ones are logged and left out.
        if (_soundsById.contains(data.Id)) {
            LogError("Trying to add sound twice. Sound ID = " + std::string(qv::EnumName(data.Id)));
            continue;
        }
        std::vector<SoundPlayer::Source> sources;
        for (const auto& name : data.Sounds) {
            try {
                for (auto& clip : _audio.LoadSound(name)) sources.push_back({std::move(clip), {}});
            } catch (const qv::AudioError& e) {
                // A failed load costs only that name. The id is still registered, possibly with no
                // sources, and Play then returns silently, whereas an id without a record logs an
                // error at each request.
                LogError(std::string(qv::EnumName(data.Id)) + ": " + e.what());
            }
        }
        _soundsById.emplace(data.Id, SoundPlayer(_audio, std::move(sources), data));
    }
}

void SoundService::PlaySound(SoundID id, float volume) {
    auto found = _soundsById.find(id);
    if (found == _soundsById.end()) {
        LogError("There is no sound with ID = " + std::string(qv::EnumName(id)));
        return;
    }
    found->second.Play(volume, qv::Time::UnscaledNow());
}

size_t SoundService::SourceCount(SoundID id) const {
    auto found = _soundsById.find(id);
    return found == _soundsById.end() ? 0 : found->second.SourceCount();
}

int SoundService::LastSource(SoundID id) const {
    auto found = _soundsById.find(id);
    return found == _soundsById.end() ? -1 : found->second.LastSource();
}

// Seeded by the identity rather than the clock, so that the same game seed plays the same variants.
SoundService::SoundPlayer::SoundPlayer(qv::Audio& audio, std::vector<Source> sources, SoundData data)
    : _audio(audio), _sources(std::move(sources)), _data(std::move(data)), _randomizer(static_cast<uint64_t>(_data.Id)) {}

void SoundService::SoundPlayer::Play(float volume, double now) {
    if (_sources.empty()) return;
    if (_data.MinInterval > 0) {
        // With MinInterval 0.1 and a play at 5.00, a request at 5.05 is dropped and leaves the
        // stamp at 5.00, so one at 5.12 plays. A dropped request uses up no variant either.
        if (now - _timeStamp < _data.MinInterval) return;
        _timeStamp = now;
    }
    PlayInternal(volume);
}

void SoundService::SoundPlayer::PlayInternal(float volume) {
    const int n = static_cast<int>(_sources.size());
    int index;
    if (!_data.Randomize) {
        index = _iteration % n;
        _iteration = index + 1;  // the same round-robin, without ever overflowing
    } else {
        int i = _randomizer.RangeInt(0, n);
        // With three clips and clip 2 played last, a draw of 2 becomes 3 and wraps to 0. The
        // initial -1 matches no draw, and a single clip wraps back to itself and repeats.
        if (i == _previousRandomIndex) ++i;
        index = i % n;
        // The clip that played, after the wrap: remembering the unwrapped index would let the first clip repeat.
        _previousRandomIndex = index;
    }
    auto& source = _sources[static_cast<size_t>(index)];
    // A source plays one clip at a time: choosing it again restarts it.
    _audio.Stop(source.voice);
    source.voice = _audio.Play(source.clip, _data.Volume * volume);
    _lastSource = index;
}

}  // namespace Game
