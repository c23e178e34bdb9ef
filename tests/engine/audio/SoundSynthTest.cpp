/*
 * Follows a sound from its JSON recipe to samples and on to a WAV file. SoundRecipe::Parse checks
 * the text and lays music out as plain layers, one for each sounding note, with its own start and
 * pitch. RenderSound mixes the layers into 16-bit samples at kSynthRate, and WriteWav and ReadWav
 * carry samples to disk and back. Lengths are worked out from the recipe by hand, and Peak tells
 * whether a stretch of time is loud or silent.
 */
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

using namespace qv;

namespace {

// The loudest absolute value in [from, to). The end is cut to the sample count, so the default
// reaches the last sample, and an empty range gives 0. Widening to int first lets -32768 become
// 32768.
int Peak(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// The sine layer ends at 0.002 + 0.1 = 0.102 s, so the noise layer alone decides the total length.
const char* kTwoLayers = R"({
  "peak": 0.6, "tone": 5000, "variants": 3, "variantPitch": 2,
  "layers": [
    {"wave": "sine", "freq": 880, "to": 1320, "gain": 0.7, "env": {"a": 0.002, "d": 0.1}, "fm": {"ratio": 2, "index": 1}},
    {"wave": "noise", "start": 0.1, "gain": 0.3, "env": {"a": 0.01, "d": 0.05, "s": 0.5, "h": 0.1, "r": 0.04},
     "filter": {"type": "bandpass", "cutoff": 3000, "to": 800, "q": 2}}
  ]
})";

}  // namespace

TEST(SoundSynth, RendersTheRecipeLengthNormalisedBelowFullScale) {
    SoundRecipe recipe = SoundRecipe::Parse(kTwoLayers, "gem.json");
    // The noise layer starts at 0.1 s and lasts 0.01 + 0.05 + 0.1 + 0.04 s.
    EXPECT_NEAR(recipe.Length(), 0.3, 1e-6);
    for (int variant = 0; variant < recipe.variants; ++variant) {
        std::vector<int16_t> samples = RenderSound(recipe, variant);
        // Rounded, not truncated: 0.3 has no exact binary form, and a product just under a whole
        // number would lose a sample.
        ASSERT_EQ(samples.size(), size_t(std::lround(0.3 * kSynthRate)));
        // The recipe's peak of 0.6 means about 19660 of 32767, and each variant must reach it on
        // its own; the margin of 2 allows for rounding.
        EXPECT_NEAR(Peak(samples), 0.6 * 32767, 2);
        // Ends fade, so a clip never starts or stops with a click.
        EXPECT_LT(std::abs(samples.front()), 200);
        EXPECT_LT(std::abs(samples.back()), 200);
    }
    // The recipe contains noise, so equal results mean that the noise is repeatable for a given
    // variant.
    EXPECT_EQ(RenderSound(recipe, 1), RenderSound(recipe, 1));
    EXPECT_NE(RenderSound(recipe, 0), RenderSound(recipe, 2));
}

TEST(SoundSynth, AnEchoLengthensTheSound) {
    SoundRecipe recipe = SoundRecipe::Parse(
        R"({"echo": {"delay": 0.1, "feedback": 0.5}, "layers": [{"env": {"a": 0.01, "d": 0.09}}]})", "echo.json");
    // 0.5^7 is below 1 %: seven repeats of 0.1 s after the 0.1 s tone.
    EXPECT_NEAR(recipe.Length(), 0.8, 1e-6);
    std::vector<int16_t> samples = RenderSound(recipe);
    // The tone ends at 0.1 s, so this window holds its second repeat, at 0.5 * 0.5 = a quarter of
    // the first level. Without the echo nothing would sound here.
    EXPECT_GT(Peak(samples, size_t(0.2 * kSynthRate), size_t(0.3 * kSynthRate)), 1000);
}

TEST(SoundSynth, MusicLastsItsBeatsAndWrapsItsTailToTheStart) {
    SoundRecipe recipe = SoundRecipe::Parse(R"({"music": {
        "bpm": 120, "beats": 4,
        "instruments": {"bell": {"wave": "sine", "env": {"a": 0.001, "d": 1.0}}},
        "tracks": [{"instrument": "bell", "from": 3, "notes": "C5+E5:1"}]}})",
                                            "music.json");
    // The recipe does not ask for a loop; being music is enough.
    EXPECT_TRUE(recipe.loop);
    ASSERT_EQ(recipe.layers.size(), 2u);  // one chord of two notes at beat 3
    // E5 lies seven semitones above A4: 440 * 2^(7/12) = 659.26 Hz. It is the second layer because
    // the notes of a chord keep their written order.
    EXPECT_NEAR(recipe.layers[1].frequency, 659.26f, 0.01f);
    std::vector<int16_t> samples = RenderSound(recipe);
    // Four beats at 120 a minute take 2 s. The note rings until 2.5 s, but that must not lengthen
    // the piece.
    ASSERT_EQ(samples.size(), size_t(2 * kSynthRate));
    // The note starts at 1.5 s and rings for 1 s: its last half second sounds at the start of the loop.
    EXPECT_GT(Peak(samples, 0, size_t(0.3 * kSynthRate)), 1000);
    // The wrapped tail ends at 0.5 s and the note begins at 1.5 s, so the stretch between them
    // must be almost silent.
    EXPECT_LT(Peak(samples, size_t(0.6 * kSynthRate), size_t(1.4 * kSynthRate)), 50);
}

TEST(SoundSynth, PatternsRepeatUntilThePieceEnds) {
    SoundRecipe recipe = SoundRecipe::Parse(R"({"music": {"bpm": 60, "beats": 5,
        "instruments": {"tick": {"wave": "noise", "env": {"d": 0.05}}},
        "tracks": [{"instrument": "tick", "notes": "C4:1 -:1"}]}})",
                                            "ticks.json");
    // The pattern is a note and a rest of one beat each, so it starts at beats 0, 2 and 4; a start
    // at 6 would lie past the fifth beat. At 60 beats a minute the last one begins at 4 s, and
    // rests make no layer.
    ASSERT_EQ(recipe.layers.size(), 3u);
    EXPECT_FLOAT_EQ(recipe.layers[2].start, 4.0f);
}

TEST(SoundRecipe, BadRecipesNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages lead to the field by its path, with list places counted from 0. They are matched as
    // parts of the whole text, so an entry such as "-5 is outside" leaves the allowed range open.
    // A layer may have "freq" but an instrument may not, as its pitch comes from the notes.
    const Case cases[] = {
        {R"({"layers": [{"frq": 440}]})", "bad.json: layers[0].frq: unknown key"},
        {R"({"layers": [{"wave": "sinus"}]})", "bad.json: layers[0].wave: unknown value \"sinus\""},
        {R"({"layers": [{"freq": -5}]})", "bad.json: layers[0].freq: -5 is outside"},
        {R"({"layers": [{"env": {"a": 0, "d": 0}}]})", "bad.json: layers[0].env: lasts no time"},
        {R"({"layers": [{"filter": {"type": "notch"}}]})", "bad.json: layers[0].filter.type: unknown value"},
        {R"({"peak": 1.0, "layers": [{}]})", "bad.json: peak: 1 is outside 0.05..0.95"},
        {R"({"variants": 2.5, "layers": [{}]})", "bad.json: variants: must be a whole number"},
        {R"({"layers": []})", "bad.json: layers: must list at least one layer"},
        {R"({"layers": [{}], "music": {}})", "bad.json: music: a recipe has either layers or music"},
        {R"({"layers": [{}],)", "bad.json: not valid JSON"},
        {R"({"music": {"instruments": {"a": {}}, "tracks": [{"instrument": "b", "notes": "C4:1"}]}})",
         "bad.json: music.tracks[0].instrument: no instrument \"b\""},
        {R"({"music": {"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "H4:1"}]}})",
         "bad.json: music.tracks[0].notes: \"H4:1\": \"H4\" is no note"},
        {R"({"music": {"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "C4:0"}]}})",
         "bad.json: music.tracks[0].notes: \"C4:0\": beats must be above 0"},
        {R"({"music": {"instruments": {"a": {"freq": 440}}, "tracks": []}})",
         "bad.json: music.instruments.a.freq: unknown key"},
    };
    for (const Case& c : cases) {
        try {
            SoundRecipe::Parse(c.text, "bad.json");
            // Reached only when Parse accepts the bad text; the loop then goes on to the next
            // case.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SoundRecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(WavFile, RoundTripsAndRejectsWhatIsNoWav) {
    auto dir = std::filesystem::temp_directory_path() / "qv_wav_test";
    std::filesystem::create_directories(dir);
    // Both signs and both ends of the range are here, so a lost sign or swapped bytes would change
    // the result.
    std::vector<int16_t> samples{0, 1, -1, 32767, -32767, 1234};
    WriteWav(dir / "a.wav", samples, 22050);
    WavData wav = ReadWav(dir / "a.wav");
    EXPECT_EQ(wav.rate, 22050);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.samples, samples);

    std::ofstream(dir / "broken.wav") << "RIFF\x10\0\0\0WAVEdata";
    EXPECT_THROW(
        {
            try {
                ReadWav(dir / "broken.wav");
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("broken.wav"), std::string::npos);
                // Thrown again so that EXPECT_THROW still sees it; swallowed here, the error would
                // count as none.
                throw;
            }
        },
        std::runtime_error);
    std::filesystem::remove_all(dir);
}
