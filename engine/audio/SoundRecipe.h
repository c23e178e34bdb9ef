#pragma once
// A sound described as text: layers of tones and noise, each shaped by an envelope, a pitch sweep, a filter and
// simple FM, mixed, softened and normalised. The baker renders recipes to WAV files (SoundSynth.h).
//
//     {
//       "peak": 0.6, "tone": 6000, "variants": 4, "variantPitch": 1.5,
//       "layers": [
//         {"wave": "sine", "freq": 1320, "to": 1760, "sweep": 0.04, "gain": 0.7,
//          "env": {"a": 0.002, "d": 0.16}, "fm": {"ratio": 2, "index": 1.2, "decay": 0.05}},
//         {"wave": "noise", "gain": 0.2, "env": {"a": 0.001, "d": 0.05},
//          "filter": {"type": "bandpass", "cutoff": 6000, "q": 2}}
//       ]
//     }
//
// A music recipe has "music" in place of "layers": a tempo, a length in beats, named instruments (layers
// without a pitch) and tracks of notes ("C5:1 E5:0.5:0.7 -:1", name:beats[:velocity], "C4+E4+G4:2" a chord).
// A track's notes repeat until the piece ends; a tail that runs past the end wraps to the start, so the
// piece loops without a seam.
//
// Units: seconds, hertz, gains as linear factors. Every field is checked on parsing; an unknown key or a value
// out of range throws SoundRecipeError naming the file and the field.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct SoundRecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

/// Attack, decay to the sustain level, hold at it, release: seconds, and a level 0..1. With sustain 0 the
/// sound ends after its decay.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.15f;
    float sustain = 0.0f;
    float hold = 0.0f;
    float release = 0.05f;
    float Seconds() const { return attack + decay + (sustain > 0 ? hold + release : 0.0f); }
};

struct SoundLayer {
    Wave wave = Wave::Sine;
    float frequency = 440;     // Hz; unused by noise except through the filter
    float sweepTo = 0;         // Hz reached by the end of the sweep; 0 keeps the pitch
    float sweepSeconds = 0;    // 0 sweeps over the whole envelope
    float start = 0;           // seconds from the sound's start
    float gain = 0.5f;         // relative to the other layers: the mix is normalised to `peak` afterwards
    float detuneCents = 0;     // a second voice this far above, for warmth; too much sounds sour
    float duty = 0.5f;         // square waves: fraction of the period high
    Envelope envelope;
    float fmRatio = 0;         // modulator frequency over the carrier's; 0 is no FM
    float fmIndex = 0;         // modulation depth in radians; above ~4 turns harsh
    float fmDecay = 0;         // seconds for the depth to fall to 1/e; 0 keeps it
    FilterType filter = FilterType::None;
    float cutoff = 2000;       // Hz
    float cutoffTo = 0;        // Hz at the envelope's end; 0 keeps the cutoff
    float resonance = 0.707f;  // filter Q; above ~4 it whistles
    float vibratoRate = 0;     // Hz
    float vibratoDepth = 0;    // fraction of the frequency
    uint32_t seed = 0;         // noise stream
    float Seconds() const { return envelope.Seconds(); }
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    int variants = 1;          // copies baked, for sounds that repeat fast
    float variantPitch = 0;    // semitones the variants spread either way
    float peak = 0.7f;         // normalised peak, of full scale; at most 0.95. High peaks clip when sounds overlap
    float tone = 0;            // Hz of a gentle low-pass over the whole mix (softens it); 0 is none
    float echoDelay = 0;       // seconds; 0 is no echo
    float echoFeedback = 0;    // 0..0.9
    float seconds = 0;         // fixed length (music); 0 ends when the last layer and echo fade
    bool loop = false;         // tails wrap to the start (music)
    uint32_t seed = 1;

    /// Parses JSON text; `file` names it in errors.
    static SoundRecipe Parse(std::string_view text, const std::string& file);
    /// Seconds of the rendered sound.
    double Length() const;
};

}  // namespace qv
