#pragma once
// Plays the game's one-shot sounds by identity, choosing among each identity's clips.
//
//     SoundService sounds{settings, audio};        // one for the game, made by the container
//     sounds.PlaySound(SoundID::CollectGem, 1);    // the next variant, unless the last play was too recent
//
// Every clip is loaded and gets its source when the service is made; playing only picks a source and starts it,
// cutting that source's previous play (so an id with k clips sounds at most k times at once). Configuration
// faults are logged as errors, never thrown: a record without id or with an id used before is skipped, and an
// id without a record plays nothing.
//
// Lifetime: holds the audio by reference; lives as long as the game.
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "game/gameplay/effects/SoundSettings.h"

#include <map>
#include <string_view>
#include <vector>

namespace Game {

class SoundService {
public:
    SoundService(const SoundSettings& settings, qv::Audio& audio);

    void InitSounds(const std::vector<SoundData>& sounds);
    void PlaySound(SoundID id, float volume);
    /// Number of clips registered for `id` (0 when it has no record).
    size_t SourceCount(SoundID id) const;
    /// The source of `id` chosen last, or -1; for tests and diagnostics.
    int LastSource(SoundID id) const;

    /// One identity's clips and the state of its choice.
    class SoundPlayer {
    public:
        struct Source {
            qv::SoundClipPtr clip;
            qv::SoundVoice voice;
        };
        SoundPlayer(qv::Audio& audio, std::vector<Source> sources, SoundData data);
        /// `now` in seconds of real time.
        void Play(float volume, double now);
        int LastSource() const { return _lastSource; }
        size_t SourceCount() const { return _sources.size(); }

    private:
        void PlayInternal(float volume);

        qv::Audio& _audio;
        std::vector<Source> _sources;
        SoundData _data;
        qv::Random _randomizer;
        double _timeStamp = 0;
        int _previousRandomIndex = -1;
        int _iteration = 0;
        int _lastSource = -1;
    };

private:
    void LogError(std::string_view message) const;

    qv::Audio& _audio;
    std::map<SoundID, SoundPlayer> _soundsById;
};

}  // namespace Game
