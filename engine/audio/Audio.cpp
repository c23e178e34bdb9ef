/*
 * Plays one-shot clips and one looping music track through SDL_mixer, or keeps its state without
 * output when no device opens. Construction settles the rate and channel count that LoadClip
 * converts files to, so the mixer can read clip samples directly from memory the clips own. Play
 * picks a resampled copy for the pitch, claims a mixer channel and stores the clip in the slot of
 * the same index, which keeps the samples alive while they sound. Serial numbers tie a returned
 * voice to its play. Update, called regularly, drops finished clips and frees a track whose fade
 * has ended.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

namespace qv {

namespace {

// Pitch is quantised to quarter tones so a clip keeps a handful of resampled copies, not one per play.
constexpr int kPitchStepsPerOctave = 24;
// Half of an octave's 24 steps, so rates run from 2^-0.5 (about 0.707) to 2^0.5 (about 1.414) and
// a clip can gain at most 24 resampled copies.
constexpr int kMaxPitchSteps = 12;
// Every sound and the music are mono: the mixer works in mono, so decoded clips and their resampled copies
// keep one sample a frame, and SDL spreads the mix over the device's speakers.
constexpr int kOutputChannels = 1;

// The flag is shared by the whole process, so creating a second Audio without a device does not
// log the warning again.
bool& DeviceWarningLogged() {
    static bool logged = false;
    return logged;
}

// Maps 0..1 onto the mixer's 0..128, so 0.5 becomes 64. Out-of-range products are clamped.
int MixerVolume(float volume) { return std::clamp(RoundToInt(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME); }

// The chunk only borrows the samples: `pcm` must outlive it and must not be resized afterwards, or
// the mixer would read freed memory. The length is in bytes, so 1000 samples give 2000.
void PointChunk(Mix_Chunk& chunk, std::vector<int16_t>& pcm) {
    chunk.allocated = 0;  // the mixer must not free our buffer
    chunk.abuf = reinterpret_cast<Uint8*>(pcm.data());
    chunk.alen = static_cast<Uint32>(pcm.size() * sizeof(int16_t));
    chunk.volume = MIX_MAX_VOLUME;
}

}  // namespace

// Owns the samples of one clip and of its pitch copies. Each chunk points into the vector beside
// it, so a plain copy of this struct would still refer to the source's buffers.
struct SoundClip::Native {
    struct Variant {
        std::vector<int16_t> pcm;
        Mix_Chunk chunk{};
    };
    std::vector<int16_t> pcm;  // interleaved frames of `channels` samples
    int channels = kOutputChannels;
    Mix_Chunk chunk{};
    // Made on first use by Audio::Play (main thread only); kept for the clip's life.
    std::map<int, std::unique_ptr<Variant>> variants;

    // Returns the chunk for a pitch step, resampling on first request by linear interpolation. The
    // clip must have at least one frame, since `frames - 1` would wrap round at zero; Play turns
    // empty clips away first. The pointer stays valid for the clip's life because variants are
    // held by unique_ptr and are not erased.
    Mix_Chunk* ChunkForStep(int step) {
        if (step == 0) return &chunk;
        auto& slot = variants[step];
        if (!slot) {
            slot = std::make_unique<Variant>();
            // Step 12 gives a rate of about 1.414, so 1000 frames shrink to 707 and sound higher;
            // step -12 gives 0.707 and 1414 frames.
            double rate = std::exp2(static_cast<double>(step) / kPitchStepsPerOctave);
            size_t frames = pcm.size() / static_cast<size_t>(channels);
            size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / rate);
            slot->pcm.resize(outFrames * static_cast<size_t>(channels));
            for (size_t i = 0; i < outFrames; ++i) {
                double at = static_cast<double>(i) * rate;
                // At step 12, output frame 3 reads position 4.243: frames 4 and 5 are blended with
                // t = 0.243. Both indices are held to the last frame so the end of the clip is not
                // overrun.
                size_t a = std::min(static_cast<size_t>(at), frames - 1);
                size_t b = std::min(a + 1, frames - 1);
                double t = at - static_cast<double>(a);
                for (int c = 0; c < channels; ++c) {
                    double v = pcm[a * channels + c] * (1 - t) + pcm[b * channels + c] * t;
                    slot->pcm[i * channels + c] = static_cast<int16_t>(std::clamp(RoundToInt(v), -32768, 32767));
                }
            }
            PointChunk(slot->chunk, slot->pcm);
        }
        return &slot->chunk;
    }
};

SoundClip::SoundClip(std::string name, double seconds, std::unique_ptr<Native> native)
    : _name(std::move(name)), _seconds(seconds), _native(std::move(native)) {}

// Defined here, where Native is complete, because unique_ptr cannot delete an incomplete type.
SoundClip::~SoundClip() = default;

struct Audio::Music {
    Mix_Music* current = nullptr;
    // Freeing a fading track makes the mixer wait for the fade, so a track fading out is kept until it ends.
    Mix_Music* fadingOut = nullptr;

    // PlayMusic clears both tracks before starting a new one, so while `fadingOut` is set, any
    // music still playing is that track.
    void FreeFadedOut() {
        if (fadingOut && !Mix_PlayingMusic()) {
            Mix_FreeMusic(fadingOut);
            fadingOut = nullptr;
        }
    }
    // Halting first ends any fade, so the frees below do not wait for it. Both pointers are
    // cleared, which makes a second call harmless.
    void HaltAndFreeAll() {
        Mix_HaltMusic();
        if (current) Mix_FreeMusic(current);
        if (fadingOut) Mix_FreeMusic(fadingOut);
        current = fadingOut = nullptr;
    }
};

Audio::Audio() : Audio(Options{}) {}

Audio::Audio(Options options) : _options(options), _music(std::make_unique<Music>()) {
    _frequency = std::max(8000, options.frequency);
    _outputChannels = kOutputChannels;
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
    } else if (Mix_OpenAudioDevice(_frequency, AUDIO_S16SYS, kOutputChannels, std::max(256, options.bufferSamples),
                                   nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        problem = Mix_GetError();
        // Undoes the successful SDL_InitSubSystem above, as SDL counts these calls; the destructor
        // returns early when there is no device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        _device = true;
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The device may have settled on another rate than requested, so the actual values are
        // read back before any clip is converted to them.
        Mix_QuerySpec(&frequency, &format, &channels);
        _frequency = frequency;
        _outputChannels = channels;
        // At least one channel must exist because Play falls back to channel 0 when it finds none
        // free. Slot i in `_channels` describes mixer channel i.
        int count = std::max(1, options.channels);
        Mix_AllocateChannels(count);
        _channels.resize(static_cast<size_t>(count));
    }
    if (!_device && !DeviceWarningLogged()) {
        DeviceWarningLogged() = true;
        Log::Warning("[Audio] no audio device ({}); the game runs silently", problem);
    }
}

Audio::~Audio() {
    if (!_device) return;
    // Channels and music stop before the device closes, and the device closes before the subsystem
    // it depends on.
    Mix_HaltChannel(-1);
    _music->HaltAndFreeAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Clips held by channels are released after the mixer has stopped reading them.
    _channels.clear();
}

std::filesystem::path Audio::Resolve(const std::filesystem::path& file) const {
    return file.is_absolute() ? file : AssetPath(file.string());
}

// Decodes the WAV, converts it to 16-bit samples at the output rate, and copies whole frames into
// the clip. Without a device the requested rate is used, so the reported length is still right.
SoundClipPtr Audio::LoadClip(const std::filesystem::path& file) {
    std::filesystem::path path = Resolve(file);
    std::string name = file.string();
    if (!std::filesystem::is_regular_file(path)) throw AudioError(fmt::format("{}: no such sound file", path.string()));

    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &length))
        throw AudioError(fmt::format("{}: not a readable WAV file ({})", path.string(), SDL_GetError()));

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(_outputChannels), _frequency) < 0) {
        SDL_FreeWAV(buffer);
        throw AudioError(fmt::format("{}: cannot convert its samples ({})", path.string(), SDL_GetError()));
    }
    // SDL converts in place and may need up to `len_mult` times the source size while it works, so
    // the buffer is sized for that and not for the result.
    std::vector<Uint8> bytes(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(bytes.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        throw AudioError(fmt::format("{}: cannot convert its samples ({})", path.string(), SDL_GetError()));
    size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;

    auto native = std::make_unique<SoundClip::Native>();
    native->channels = _outputChannels;
    size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(_outputChannels);
    // The integer division drops an incomplete last frame: 1001 bytes of mono become 500 samples.
    native->pcm.resize(converted / frameBytes * static_cast<size_t>(_outputChannels));
    std::memcpy(native->pcm.data(), bytes.data(), native->pcm.size() * sizeof(int16_t));
    PointChunk(native->chunk, native->pcm);
    double seconds = static_cast<double>(native->pcm.size() / static_cast<size_t>(_outputChannels)) / _frequency;
    // The constructor is private, so make_shared could not reach it.
    return SoundClipPtr(new SoundClip(std::move(name), seconds, std::move(native)));
}

std::vector<SoundClipPtr> Audio::LoadSound(const std::string& name) {
    std::filesystem::path listing = AssetPath("sounds/sounds.json");
    std::ifstream in(listing, std::ios::binary);
    if (!in) throw AudioError(fmt::format("{}: cannot be read", listing.string()));
    // Parsing with exceptions off turns malformed text into a discarded value, so the caller gets
    // an AudioError and not the JSON library's own exception.
    nlohmann::json sounds = nlohmann::json::parse(in, nullptr, false);
    if (sounds.is_discarded() || !sounds.is_object()) throw AudioError(fmt::format("{}: not a listing of sounds", listing.string()));
    auto entry = sounds.find(name);
    if (entry == sounds.end() || !entry->is_array() || entry->empty())
        throw AudioError(fmt::format("{}: no sound \"{}\"", listing.string(), name));
    std::vector<SoundClipPtr> clips;
    for (const auto& file : *entry) {
        if (!file.is_string()) throw AudioError(fmt::format("{}: {}: files must be texts", listing.string(), name));
        // One bad file throws out of the loop and the clips loaded so far are released, so the
        // caller gets the full set or none. Clips are decoded afresh on each call.
        clips.push_back(LoadClip(file.get<std::string>()));
    }
    return clips;
}

SoundVoice Audio::Play(const SoundClipPtr& clip, float volume, float pitch) {
    if (!clip || !_device || _soundMuted || clip->_native->pcm.empty()) return {};
    int step = 0;
    if (std::isfinite(pitch) && pitch > 0)
        step = std::clamp(RoundToInt(std::log2(pitch) * kPitchStepsPerOctave), -kMaxPitchSteps, kMaxPitchSteps);
    Mix_Chunk* chunk = clip->_native->ChunkForStep(step);

    int channel = -1;
    // Mix_Playing also counts paused channels, so sounds held by SetPaused keep their channels.
    for (size_t i = 0; i < _channels.size() && channel < 0; ++i)
        if (!Mix_Playing(static_cast<int>(i))) channel = static_cast<int>(i);
    if (channel < 0) {
        // The mixer's own oldest is by millisecond and ties often; our serials do not.
        channel = 0;
        for (size_t i = 1; i < _channels.size(); ++i)
            if (_channels[i].serial < _channels[static_cast<size_t>(channel)].serial) channel = static_cast<int>(i);
        // The old sound must stop before its slot takes the new clip, since that assignment may
        // free the samples being mixed.
        Mix_HaltChannel(channel);
    }
    Channel& slot = _channels[static_cast<size_t>(channel)];
    slot.clip = clip;
    slot.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    slot.serial = ++_serial;
    // The volume is set before the play starts, so no buffer mixes at the previous sound's volume.
    ApplyChannelVolume(channel);
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        slot.clip.reset();
        return {};
    }
    // SetPaused reaches only channels active when it is called, so a sound started later is paused
    // here.
    if (_paused) Mix_Pause(channel);
    return {channel, slot.serial};
}

bool Audio::IsPlaying(SoundVoice voice) const {
    if (!_device || voice.channel < 0 || static_cast<size_t>(voice.channel) >= _channels.size()) return false;
    // A voice {3, 10} is stale as soon as channel 3 carries serial 11, so Stop cannot cut off the
    // newer sound.
    return _channels[static_cast<size_t>(voice.channel)].serial == voice.serial && Mix_Playing(voice.channel);
}

void Audio::Stop(SoundVoice voice) {
    if (IsPlaying(voice)) Mix_HaltChannel(voice.channel);
}

void Audio::StopAllSounds() {
    if (_device) Mix_HaltChannel(-1);
}

void Audio::ApplyChannelVolume(int channel) {
    const Channel& slot = _channels[static_cast<size_t>(channel)];
    // A sound volume of 0.5 and a play volume of 0.8 multiply to 0.4, which is mixer volume 51.
    Mix_Volume(channel, MixerVolume(_soundVolume * slot.volume));
}

void Audio::ApplyMusicVolume() {
    if (_device) Mix_VolumeMusic(_musicMuted ? 0 : MixerVolume(_musicVolume));
}

// The new track is loaded before the old one is halted, so a missing or broken file throws with
// the current music still playing and MusicFile unchanged.
void Audio::PlayMusic(const std::filesystem::path& file, float fadeSeconds) {
    std::filesystem::path path = Resolve(file);
    if (!std::filesystem::is_regular_file(path)) throw AudioError(fmt::format("{}: no such music file", path.string()));
    if (!_device) {
        // Without a mixer to decode it, check at least that it is the WAV it claims to be.
        std::ifstream in(path, std::ios::binary);
        // A WAV starts with "RIFF", four bytes of size, then "WAVE". A file shorter than 12 bytes
        // fails the read and is rejected too.
        char header[12] = {};
        in.read(header, sizeof header);
        if (!in || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
            throw AudioError(fmt::format("{}: not a readable WAV file", path.string()));
        _musicFile = file;
        return;
    }
    Mix_Music* music = Mix_LoadMUS(path.string().c_str());
    if (!music) throw AudioError(fmt::format("{}: not a readable music file ({})", path.string(), Mix_GetError()));
    _music->HaltAndFreeAll();
    _music->current = music;
    _musicFile = file;
    ApplyMusicVolume();
    // 1.5 seconds become 1500 ms; negative or non-finite times become 0 and start at once. The -1
    // below loops without end.
    int ms = std::isfinite(fadeSeconds) ? std::max(0, RoundToInt(fadeSeconds * 1000.0f)) : 0;
    int result = ms > 0 ? Mix_FadeInMusic(music, -1, ms) : Mix_PlayMusic(music, -1);
    if (result != 0) Log::Warning("[Audio] {}: cannot start the music ({})", path.string(), Mix_GetError());
}

void Audio::StopMusic(float fadeSeconds) {
    _musicFile.clear();
    if (!_device || !_music->current) return;
    int ms = std::isfinite(fadeSeconds) ? std::max(0, RoundToInt(fadeSeconds * 1000.0f)) : 0;
    if (_music->fadingOut) {
        Mix_HaltMusic();
        Mix_FreeMusic(_music->fadingOut);
        _music->fadingOut = nullptr;
    }
    // If no fade is wanted or it cannot start, the track is halted and freed at once. Otherwise
    // ownership moves to `fadingOut`, to be freed by Update, the next PlayMusic or the destructor.
    if (ms > 0 && Mix_PlayingMusic() && Mix_FadeOutMusic(ms)) {
        _music->fadingOut = _music->current;
    } else {
        Mix_HaltMusic();
        Mix_FreeMusic(_music->current);
    }
    _music->current = nullptr;
}

void Audio::SetSoundVolume(float volume) {
    _soundVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    // Each channel's own volume is kept in its slot, so the new product can be recomputed for
    // sounds in progress. Without a device there are no slots and only the setting changes.
    for (size_t i = 0; i < _channels.size(); ++i) ApplyChannelVolume(static_cast<int>(i));
}

void Audio::SetMusicVolume(float volume) {
    _musicVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyMusicVolume();
}

void Audio::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    if (muted) StopAllSounds();
}

void Audio::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    ApplyMusicVolume();
}

void Audio::SetPaused(bool paused) {
    // Recorded even without a device, so Paused() still answers correctly.
    _paused = paused;
    if (!_device) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void Audio::Update() {
    if (!_device) return;
    for (size_t i = 0; i < _channels.size(); ++i)
        if (_channels[i].clip && !Mix_Playing(static_cast<int>(i))) _channels[i].clip.reset();
    _music->FreeFadedOut();
}

}  // namespace qv
