#pragma once
// The game's sound: a set of channels for one-shot clips and one channel for looping music, each with its
// own volume and mute.
//
//     qv::Audio audio;                                        // opens the device, or runs silently
//     qv::SoundClipPtr gem = audio.LoadClip("sounds/collect_gem_1.wav");
//     std::vector<qv::SoundClipPtr> gems = audio.LoadSound("collect_gem");   // every baked variant
//     audio.Play(gem, 0.8f, 1.05f);                           // volume 0..1, pitch as a rate
//     audio.PlayMusic("sounds/music_main.wav", 1.5f);         // loops, fading in over 1.5 s
//     audio.SetSoundMuted(true);                              // the player's setting
//     audio.Update();                                         // once a tick: lets go of finished clips
//
// Lifetime: one Audio for the game. Clips are shared; the Audio keeps every clip that is playing, so dropping
// the last outside reference mid-play is safe and the sound plays to its end. A clip may outlive the Audio that
// loaded it (it no longer plays then). Paths are relative to the assets folder unless absolute.
// The Audio opens and closes SDL's audio itself: destroy it before SDL_Quit.
//
// A missing audio device is not an error: it is logged once as a warning and every call still works, in
// silence (clips load and report their length). A missing or broken file throws AudioError naming it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

struct AudioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A decoded sound, in the mixer's format. Immutable once loaded, apart from its lazily made pitch variants.
class SoundClip {
public:
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& Name() const { return _name; }
    double Seconds() const { return _seconds; }

private:
    friend class Audio;
    struct Native;
    SoundClip(std::string name, double seconds, std::unique_ptr<Native> native);
    std::string _name;
    double _seconds = 0;
    std::unique_ptr<Native> _native;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

/// One play of a clip on one channel; stale once that channel plays something else.
struct SoundVoice {
    int channel = -1;
    uint64_t serial = 0;
    explicit operator bool() const { return channel >= 0; }
};

class Audio {
public:
    struct Options {
        /// Output rate in Hz; the device may choose another, which clips are converted to. Below 8000 is raised
        /// to it; low rates dull every sound.
        int frequency = 44100;
        /// Clips that can sound at once. Too few cuts sounds short (the oldest is stopped); each costs mixing time.
        int channels = 24;
        /// Samples a device buffer. Larger is safer against crackle on slow phones, but delays every sound
        /// by its length (1024 at 44.1 kHz is 23 ms).
        int bufferSamples = 1024;
    };

    Audio();
    explicit Audio(Options options);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// False when no device could be opened: everything works, silently.
    bool HasDevice() const { return _device; }

    /// Loads a 16- or 8-bit PCM WAV file. Throws AudioError naming the file when it is missing or broken.
    SoundClipPtr LoadClip(const std::filesystem::path& file);

    /// Loads every variant of a baked sound, in order, as listed in sounds/sounds.json of the assets folder.
    /// Throws AudioError naming the listing when it lacks the sound, or naming a file that is missing or broken.
    std::vector<SoundClipPtr> LoadSound(const std::string& name);

    /// Plays a clip once. `volume` is 0..1 (clamped) and multiplies the sound channel's volume; `pitch` is a
    /// playback rate (1 unchanged), rounded to a quarter tone and clamped to half an octave either way, so
    /// that each clip keeps at most a few resampled copies. Returns an empty voice when muted, silent, or
    /// given no clip. When every channel is busy the oldest sound stops.
    SoundVoice Play(const SoundClipPtr& clip, float volume = 1.0f, float pitch = 1.0f);
    /// Stops a voice that still plays its clip; a stale voice is ignored.
    void Stop(SoundVoice voice);
    void StopAllSounds();
    bool IsPlaying(SoundVoice voice) const;

    /// Loops a music file from its start, fading in over `fadeSeconds` (0 starts at full volume). Replaces the
    /// music that plays. Throws AudioError naming the file when it is missing or broken.
    void PlayMusic(const std::filesystem::path& file, float fadeSeconds = 1.0f);
    /// Fades the music out over `fadeSeconds` and forgets it.
    void StopMusic(float fadeSeconds = 0.5f);
    /// The file that plays (or would, when muted or silent); empty when none.
    const std::filesystem::path& MusicFile() const { return _musicFile; }

    /// Volumes are 0..1 (clamped). Changing one reaches sounds that already play.
    void SetSoundVolume(float volume);
    float SoundVolume() const { return _soundVolume; }
    void SetMusicVolume(float volume);
    float MusicVolume() const { return _musicVolume; }
    /// Muting sounds stops those that play; muting music keeps it going at no volume, so it resumes in place.
    void SetSoundMuted(bool muted);
    bool SoundMuted() const { return _soundMuted; }
    void SetMusicMuted(bool muted);
    bool MusicMuted() const { return _musicMuted; }

    /// Pauses every sound and the music where they are (the game lost focus), or resumes them. Sounds
    /// played while paused wait too.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    /// Releases the clips of channels that have finished. Call once a tick; without it they are released when
    /// their channel plays again.
    void Update();

private:
    struct Channel {
        SoundClipPtr clip;
        float volume = 0;
        uint64_t serial = 0;
    };
    struct Music;

    std::filesystem::path Resolve(const std::filesystem::path& file) const;
    void ApplyChannelVolume(int channel);
    void ApplyMusicVolume();

    Options _options;
    bool _device = false;
    int _frequency = 0, _outputChannels = 0;
    std::vector<Channel> _channels;
    uint64_t _serial = 0;
    float _soundVolume = 1, _musicVolume = 1;
    bool _soundMuted = false, _musicMuted = false, _paused = false;
    std::filesystem::path _musicFile;
    std::unique_ptr<Music> _music;
};

}  // namespace qv
