/*
 * Runs the sound engine on small WAV files made afresh for each test. Clips are shared pointers
 * which the engine also holds while a voice plays them; a voice is a handle that may outlive its
 * sound; music is followed by its file, apart from the voices. Update is where the engine lets go
 * of clips that have finished. The last two tests change state shared by the whole process, the
 * assets root and SDL_AUDIODRIVER, and set it again at their end.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/WavFile.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace qv;

namespace {

/// A folder with a one-second tone, a music loop and a broken file.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id is enough to keep folders apart: tests within one process run in turn,
        // and TearDown removes the folder before the next SetUp makes it again.
        _dir = std::filesystem::temp_directory_path() / ("qv_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        std::vector<int16_t> tone(22050);
        // 22050 samples at 22050 a second last one second. A step of 0.06 radians gives a tone of
        // about 211 Hz, at roughly a quarter of full scale.
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = int16_t(8000 * std::sin(i * 0.06));
        WriteWav(_dir / "tone.wav", tone, 22050);
        WriteWav(_dir / "music.wav", tone, 22050);
        std::ofstream(_dir / "broken.wav") << "this is no sound";
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::filesystem::path _dir;
};

std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AudioError& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

}  // namespace

TEST_F(AudioTest, PlaysClipsAndKeepsThemWhileTheyPlay) {
    Audio audio;
    ASSERT_TRUE(audio.HasDevice()) << "the tests run with the dummy audio driver";
    SoundClipPtr clip = audio.LoadClip(_dir / "tone.wav");
    EXPECT_NEAR(clip->Seconds(), 1.0, 0.01);  // converted to the device's rate, the length stays

    SoundVoice voice = audio.Play(clip, 0.5f, 1.1f);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(audio.IsPlaying(voice));
    // From here the test holds no owning pointer, so the clip lives on only if the engine keeps it
    // for the voice.
    std::weak_ptr<const SoundClip> weak = clip;
    clip.reset();
    audio.Update();
    EXPECT_FALSE(weak.expired()) << "a playing clip is released by its last owner";

    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    // The clip's release is expected after an Update, so Stop by itself need not drop it.
    audio.Update();
    EXPECT_TRUE(weak.expired());
}

TEST_F(AudioTest, MutingStopsSoundsAndKeepsMusicGoing) {
    Audio audio;
    SoundClipPtr clip = audio.LoadClip(_dir / "tone.wav");
    SoundVoice voice = audio.Play(clip);
    audio.PlayMusic(_dir / "music.wav", 0.2f);
    EXPECT_EQ(audio.MusicFile(), _dir / "music.wav");

    // Muting sounds ends the voices already playing and makes Play return an empty voice. Muted
    // music keeps its file.
    audio.SetSoundMuted(true);
    audio.SetMusicMuted(true);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_FALSE(audio.Play(clip));
    EXPECT_EQ(audio.MusicFile(), _dir / "music.wav");

    audio.SetSoundMuted(false);
    EXPECT_TRUE(audio.Play(clip));
    // Paused sounds keep their channel and their clip until resumed.
    audio.SetPaused(true);
    SoundVoice paused = audio.Play(clip);
    EXPECT_TRUE(audio.IsPlaying(paused));
    audio.SetPaused(false);
    EXPECT_TRUE(audio.IsPlaying(paused));
    // Volumes are clamped to the range 0 to 1, so 7 becomes 1 and -1 becomes 0.
    audio.SetSoundVolume(7);
    EXPECT_EQ(audio.SoundVolume(), 1.0f);
    audio.SetMusicVolume(-1);
    EXPECT_EQ(audio.MusicVolume(), 0.0f);
    audio.StopMusic(0.1f);
    // The file is forgotten as soon as StopMusic returns, with no Update in between.
    EXPECT_TRUE(audio.MusicFile().empty());
}

TEST_F(AudioTest, AFullChannelSetStopsTheOldestSound) {
    Audio audio(Audio::Options{.channels = 2});
    SoundClipPtr clip = audio.LoadClip(_dir / "tone.wav");
    // Declarators are evaluated from left to right, so first is the oldest voice when third needs
    // one of the two channels.
    SoundVoice first = audio.Play(clip), second = audio.Play(clip), third = audio.Play(clip);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_TRUE(audio.IsPlaying(third));
    // Both handles name the same channel, so a voice must carry more than its channel number;
    // otherwise first would seem to be playing again.
    EXPECT_EQ(third.channel, first.channel);
    audio.Stop(first);  // stale: must not stop the third
    EXPECT_TRUE(audio.IsPlaying(third));
}

TEST_F(AudioTest, MissingAndBrokenFilesFailNamingThem) {
    Audio audio;
    EXPECT_NE(MessageOf([&] { audio.LoadClip(_dir / "absent.wav"); }).find("absent.wav: no such sound file"), std::string::npos);
    EXPECT_NE(MessageOf([&] { audio.LoadClip(_dir / "broken.wav"); }).find("broken.wav: not a readable WAV"), std::string::npos);
    EXPECT_NE(MessageOf([&] { audio.PlayMusic(_dir / "absent.wav"); }).find("absent.wav: no such music file"), std::string::npos);
    EXPECT_NE(MessageOf([&] { audio.PlayMusic(_dir / "broken.wav"); }).find("broken.wav"), std::string::npos);
}

TEST_F(AudioTest, LoadsEveryVariantOfABakedSound) {
    std::ofstream(_dir / "sounds.json") << R"({"tap": ["tone.wav", "music.wav"], "odd": [3]})";
    std::filesystem::create_directories(_dir / "sounds");
    // The list belongs in the sounds folder, but the WAV files stay in _dir, so the names in it
    // are resolved from the assets root and not from the list's own folder.
    std::filesystem::rename(_dir / "sounds.json", _dir / "sounds" / "sounds.json");
    SetAssetsRoot(_dir);
    Audio audio;
    std::vector<SoundClipPtr> tap = audio.LoadSound("tap");
    ASSERT_EQ(tap.size(), 2u);
    EXPECT_EQ(tap[1]->Name(), "music.wav");
    EXPECT_NE(MessageOf([&] { audio.LoadSound("absent"); }).find("sounds.json: no sound \"absent\""), std::string::npos);
    // The entry "odd" is faulty all along, yet "tap" loaded: an entry is checked when it is asked
    // for.
    EXPECT_NE(MessageOf([&] { audio.LoadSound("odd"); }).find("sounds.json: odd: files must be texts"), std::string::npos);
    SetAssetsRoot(QV_ASSETS_DIR);
}

TEST_F(AudioTest, WithoutADeviceEverythingWorksSilentlyAndWarnsOnce) {
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // setenv.
    std::string previous = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    int warnings = 0;
    int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning && message.find("no audio device") != std::string_view::npos) ++warnings;
    });
    {
        // The second object gives a repeated warning its chance to appear; the count below must
        // still be one.
        Audio first, second;
        EXPECT_FALSE(first.HasDevice());
        SoundClipPtr clip = first.LoadClip(_dir / "tone.wav");
        EXPECT_NEAR(clip->Seconds(), 1.0, 0.01);
        EXPECT_FALSE(first.Play(clip));
        first.PlayMusic(_dir / "music.wav");
        // Files are read and checked even with no device, so a broken one fails on a silent
        // machine too.
        EXPECT_THROW(first.PlayMusic(_dir / "broken.wav"), AudioError);
        EXPECT_THROW(first.LoadClip(_dir / "broken.wav"), AudioError);
        first.SetSoundMuted(true);
        first.Update();
    }
    // The sink refers to the local counter, so it has to go before this function returns.
    Log::RemoveSink(sink);
    EXPECT_EQ(warnings, 1);
    ::setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
}
