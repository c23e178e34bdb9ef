/*
 * Turns the JSON text of a recipe into a SoundRecipe and works out how long the sound lasts. Parse
 * reads the shared settings, then takes one of two paths: a list of layers is read one by one,
 * while a music block is flattened by ReadMusic into one layer per sounding pitch, so both end in
 * recipe.layers. A Fields wraps each JSON object it reads and remembers the keys it was asked for,
 * which is why Done has to follow the last read. Absent optional keys leave the target's default
 * alone, and bad input leaves as a SoundRecipeError.
 */
#include "engine/audio/SoundRecipe.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace qv {

namespace {

using Json = nlohmann::json;

constexpr float kMaxFrequency = 20000;
constexpr float kMaxSeconds = 180;

/// Reads one JSON object's fields, each with its range, and rejects keys it was not asked for.
class Fields {
public:
    Fields(const Json& object, std::string file, std::string path) : _object(object), _file(std::move(file)), _path(std::move(path)) {
        if (!object.is_object()) Fail("", "must be an object");
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw SoundRecipeError(fmt::format("{}: {}: {}", _file, Name(key), what));
    }
    // Builds the dotted path used in errors: key "a" under path "layers[0].env" gives
    // "layers[0].env.a".
    std::string Name(const std::string& key) const {
        if (key.empty()) return _path.empty() ? "(top)" : _path;
        return _path.empty() ? key : _path + "." + key;
    }
    const std::string& File() const { return _file; }

    // Records the key even when it is absent, so looking a key up is what makes it allowed in
    // Done. The returned pointer refers into the wrapped object.
    const Json* Find(const std::string& key) {
        _known.push_back(key);
        auto it = _object.find(key);
        return it == _object.end() ? nullptr : &*it;
    }

    // An absent key leaves `out` as it was, so whatever the caller put there acts as the default.
    // The other typed readers do the same.
    void Number(const std::string& key, float& out, float min, float max) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_number()) Fail(key, "must be a number");
        double v = value->get<double>();
        if (!(v >= min && v <= max)) Fail(key, fmt::format("{} is outside {}..{}", v, min, max));
        out = static_cast<float>(v);
    }
    void Integer(const std::string& key, int& out, int min, int max) {
        const Json* value = Find(key);
        if (!value) return;
        // 4 passes but 4.0 does not, because the JSON library keeps it as a floating-point number.
        if (!value->is_number_integer()) Fail(key, "must be a whole number");
        // Read into 64 bits so that a value too big for int meets the range check before it is
        // narrowed.
        int64_t v = value->get<int64_t>();
        if (v < min || v > max) Fail(key, fmt::format("{} is outside {}..{}", v, min, max));
        out = static_cast<int>(v);
    }
    void Seed(const std::string& key, uint32_t& out) {
        int v = static_cast<int>(out);
        // The upper bound fits in an int, so the value survives the trip through the signed
        // reader.
        Integer(key, v, 0, 1 << 30);
        out = static_cast<uint32_t>(v);
    }
    void Bool(const std::string& key, bool& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_boolean()) Fail(key, "must be true or false");
        out = value->get<bool>();
    }
    template <class E>
    void Enum(const std::string& key, E& out, const std::vector<std::pair<const char*, E>>& names) {
        const Json* value = Find(key);
        if (!value) return;
        std::string all;
        for (auto& [name, e] : names) all += (all.empty() ? "" : ", ") + std::string(name);
        if (!value->is_string()) Fail(key, fmt::format("must be one of {}", all));
        for (auto& [name, e] : names)
            if (*value == name) {
                out = e;
                return;
            }
        Fail(key, fmt::format("unknown value \"{}\" (one of {})", value->get<std::string>(), all));
    }
    /// Call after reading every field.
    void Done() const {
        // A misspelt key such as "frq" was never looked up, so it is refused here instead of
        // silently leaving the default in force.
        for (auto& [key, value] : _object.items())
            if (std::find(_known.begin(), _known.end(), key) == _known.end()) Fail(key, "unknown key");
    }

private:
    // A reference, not a copy: the parsed JSON must outlive this reader.
    const Json& _object;
    std::string _file, _path;
    std::vector<std::string> _known;
};

void ReadEnvelope(Fields& parent, const std::string& key, Envelope& env) {
    const Json* value = parent.Find(key);
    if (!value) return;
    Fields f(*value, parent.File(), parent.Name(key));
    f.Number("a", env.attack, 0, 10);
    f.Number("d", env.decay, 0, 10);
    f.Number("s", env.sustain, 0, 1);
    f.Number("h", env.hold, 0, 60);
    f.Number("r", env.release, 0, 10);
    f.Done();
    // Hold and release count only when sustain is above 0. With a, d and s all 0 the total is 0
    // and the envelope is refused; with s at 0.5 the default release of 0.05 s is enough to pass.
    if (env.Seconds() <= 0) f.Fail("", "lasts no time: give an attack or a decay");
}

/// Reads a layer's shape. `pitched` is false for instruments, whose pitch comes from their notes.
void ReadLayer(Fields& f, SoundLayer& layer, bool pitched) {
    // Only the nested objects are closed with Done here; the caller does it for `f`.
    f.Enum<Wave>("wave", layer.wave,
                 {{"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
                  {"noise", Wave::Noise}});
    // Keys of the other kind are not looked up at all, so the caller's Done rejects "freq", "to"
    // or "start" in an instrument, and "bend" in a plain layer.
    if (pitched) {
        f.Number("freq", layer.frequency, 20, kMaxFrequency);
        f.Number("to", layer.sweepTo, 20, kMaxFrequency);
        f.Number("start", layer.start, 0, kMaxSeconds);
    } else {
        // An instrument bends by a ratio of each note's pitch.
        float bend = 0;
        f.Number("bend", bend, 0.05f, 20);
        // For an instrument sweepTo holds a ratio for now, with 0 for no bend. ReadMusic turns it
        // into hertz for each note, so an instrument layer must not be rendered as it stands.
        layer.sweepTo = bend;
    }
    f.Number("sweep", layer.sweepSeconds, 0, 60);
    f.Number("gain", layer.gain, 0, 4);
    f.Number("detune", layer.detuneCents, 0, 100);
    f.Number("duty", layer.duty, 0.05f, 0.95f);
    f.Seed("seed", layer.seed);
    ReadEnvelope(f, "env", layer.envelope);
    if (const Json* fm = f.Find("fm")) {
        Fields g(*fm, f.File(), f.Name("fm"));
        g.Number("ratio", layer.fmRatio, 0, 16);
        g.Number("index", layer.fmIndex, 0, 12);
        g.Number("decay", layer.fmDecay, 0, 60);
        g.Done();
    }
    if (const Json* filter = f.Find("filter")) {
        Fields g(*filter, f.File(), f.Name("filter"));
        // The mere presence of the block switches the filter on, as a low-pass unless "type" says
        // otherwise. Without this line a block without a type would keep FilterType::None.
        layer.filter = FilterType::Lowpass;
        g.Enum<FilterType>("type", layer.filter,
                           {{"lowpass", FilterType::Lowpass}, {"highpass", FilterType::Highpass},
                            {"bandpass", FilterType::Bandpass}});
        g.Number("cutoff", layer.cutoff, 20, kMaxFrequency);
        g.Number("to", layer.cutoffTo, 20, kMaxFrequency);
        g.Number("q", layer.resonance, 0.3f, 12);
        g.Done();
    }
    if (const Json* vibrato = f.Find("vibrato")) {
        Fields g(*vibrato, f.File(), f.Name("vibrato"));
        g.Number("rate", layer.vibratoRate, 0, 40);
        g.Number("depth", layer.vibratoDepth, 0, 0.5f);
        g.Done();
    }
}

/// "C4" -> 60; "F#5", "Bb3". Returns false when the text is no note.
bool ParseNoteName(std::string_view name, int& midi) {
    // Semitones above C. Only capitals are notes, which keeps a leading 'B' apart from the 'b' of
    // a flat.
    static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.size() < 2 || !steps.count(name[0])) return false;
    int semitone = steps.at(name[0]);
    size_t i = 1;
    if (name[i] == '#') ++semitone, ++i;
    else if (name[i] == 'b') --semitone, ++i;
    // Exactly one octave digit must remain. The length test comes first, so "C#" is refused before
    // name[i] is read past its end.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
    // "Bb3" gives (3 + 1) * 12 + 10 = 58. A flat may cross the octave: "Cb4" is 60 - 1 = 59.
    midi = (name[i] - '0' + 1) * 12 + semitone;
    return true;
}

void ReadMusic(const Json& value, const std::string& file, SoundRecipe& recipe) {
    Fields f(value, file, "music");
    float bpm = 110;
    int beats = 64;
    f.Number("bpm", bpm, 30, 300);
    f.Integer("beats", beats, 1, 1024);
    float beat = 60.0f / bpm;
    // A fixed length makes Length ignore tails and echo, which wrap to the start instead of
    // lengthening the piece.
    recipe.seconds = beats * beat;
    recipe.loop = true;
    // Both fields can be in range and still make too long a piece: 1024 beats at 30 bpm last 2048
    // s.
    if (recipe.seconds > kMaxSeconds) f.Fail("beats", fmt::format("the piece lasts {:.1f} s, over {} s", recipe.seconds, kMaxSeconds));

    std::map<std::string, SoundLayer> instruments;
    const Json* list = f.Find("instruments");
    if (!list || !list->is_object() || list->empty()) f.Fail("instruments", "must name at least one instrument");
    // Instruments are read before the tracks, which look them up by name.
    for (auto& [name, body] : list->items()) {
        Fields g(body, file, f.Name("instruments." + name));
        SoundLayer layer;
        ReadLayer(g, layer, false);
        g.Done();
        instruments[name] = layer;
    }

    const Json* tracks = f.Find("tracks");
    if (!tracks || !tracks->is_array() || tracks->empty()) f.Fail("tracks", "must list at least one track");
    for (size_t t = 0; t < tracks->size(); ++t) {
        Fields g((*tracks)[t], file, fmt::format("music.tracks[{}]", t));
        const Json* instrument = g.Find("instrument");
        if (!instrument || !instrument->is_string()) g.Fail("instrument", "must name an instrument");
        auto found = instruments.find(instrument->get<std::string>());
        if (found == instruments.end())
            g.Fail("instrument", fmt::format("no instrument \"{}\"", instrument->get<std::string>()));
        float gain = 1, from = 0;
        int transpose = 0;
        g.Number("gain", gain, 0, 4);
        g.Number("from", from, 0, static_cast<float>(beats));
        g.Integer("transpose", transpose, -48, 48);
        const Json* notes = g.Find("notes");
        if (!notes || !notes->is_string()) g.Fail("notes", "must be a text of notes");
        g.Done();

        // One pass over the pattern, then repeat it until the piece ends.
        struct Note {
            // Position and length are in beats, counted from the start of the pattern; they become
            // seconds only when layers are made.
            float at, length, velocity;
            std::vector<int> pitches;
        };
        std::vector<Note> pattern;
        float patternBeats = 0;
        std::istringstream words(notes->get<std::string>());
        std::string word;
        while (words >> word) {
            // Throws through Fail, so the code after each check can rely on it having passed.
            auto bad = [&](const std::string& why) { g.Fail("notes", fmt::format("\"{}\": {}", word, why)); };
            // "C4+E4:0.5:0.7" splits into the names "C4+E4", length 0.5 and velocity 0.7; without
            // a second colon the velocity stays 1.
            size_t colon = word.find(':');
            if (colon == std::string::npos) bad("write name:beats");
            std::string names = word.substr(0, colon), rest = word.substr(colon + 1);
            float velocity = 1, length = 0;
            size_t colon2 = rest.find(':');
            try {
                size_t used = 0;
                length = std::stof(rest.substr(0, colon2), &used);
                // std::stof stops at the first character it cannot use, so "1x" would pass as 1
                // without this comparison.
                if (used != rest.substr(0, colon2).size()) bad("beats must be a number");
                if (colon2 != std::string::npos) velocity = std::stof(rest.substr(colon2 + 1));
            } catch (const std::logic_error&) {
                bad("beats and velocity must be numbers");
            }
            // Written as a negation so that "nan", which std::stof accepts, fails too.
            if (!(length > 0 && length <= beats)) bad("beats must be above 0 and within the piece");
            if (!(velocity >= 0 && velocity <= 2)) bad("velocity must be within 0..2");
            Note note{patternBeats, length, velocity, {}};
            // A rest stores no note; it only moves patternBeats forward below.
            if (names != "-") {
                std::istringstream chord(names);
                std::string one;
                while (std::getline(chord, one, '+')) {
                    int midi = 0;
                    if (!ParseNoteName(one, midi)) bad(fmt::format("\"{}\" is no note (C4, F#5, Bb3, or - for a rest)", one));
                    note.pitches.push_back(midi + transpose);
                }
                pattern.push_back(note);
            }
            patternBeats += length;
        }
        // The repeat loop advances by patternBeats, so with 0 it would never end. A pattern of
        // rests alone passes and adds no layers.
        if (patternBeats <= 0) g.Fail("notes", "holds no notes");
        // With 64 beats, a pattern of 8 and `from` 4, passes start at 4, 12 and so on up to 60,
        // and the last is cut at 64. A `from` equal to `beats` adds nothing.
        for (float offset = from; offset < beats; offset += patternBeats)
            for (const Note& note : pattern) {
                // Notes are in time order, so the first one at or past the end finishes this pass.
                // A note that starts before the end keeps its full length.
                if (offset + note.at >= beats) break;
                for (int midi : note.pitches) {
                    // Each pitch of a chord gets its own copy, so the edits below do not touch the
                    // instrument.
                    SoundLayer layer = found->second;
                    float bend = layer.sweepTo;
                    // MIDI note 69 is A4 at 440 Hz and 12 steps double the pitch, so 60 gives
                    // about 261.6 Hz.
                    layer.frequency = 440.0f * std::exp2((midi - 69) / 12.0f);
                    layer.sweepTo = bend > 0 ? layer.frequency * bend : 0;
                    // An upward bend is highest at its end, any other note at its start. With a
                    // bend of 4, C8 reaches about 16744 Hz and passes, while E8 would reach about
                    // 21096 Hz and is refused.
                    if (layer.frequency * std::max(1.0f, bend) > kMaxFrequency)
                        g.Fail("notes", fmt::format("a note of {:.0f} Hz is too high", layer.frequency));
                    layer.start = (offset + note.at) * beat;
                    layer.gain *= gain * note.velocity;
                    // A sustained instrument holds for the note's length; a plucked one rings out on its own.
                    Envelope& env = layer.envelope;
                    // Attack, decay and hold together fill the note, and the release follows it:
                    // 0.5 s with attack 0.01 and decay 0.1 holds for 0.39 s. A note shorter than
                    // attack plus decay gets no hold but still plays both. This replaces the
                    // instrument's own "h".
                    if (env.sustain > 0) env.hold = std::max(0.0f, note.length * beat - env.attack - env.decay);
                    // Mixing in the running layer count gives repeated notes of one instrument
                    // different noise.
                    layer.seed = layer.seed * 7919u + static_cast<uint32_t>(recipe.layers.size());
                    recipe.layers.push_back(layer);
                }
            }
    }
    f.Done();
}

}  // namespace

SoundRecipe SoundRecipe::Parse(std::string_view text, const std::string& file) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw SoundRecipeError(fmt::format("{}: not valid JSON ({})", file, e.what()));
    }
    SoundRecipe recipe;
    Fields f(root, file, "");
    f.Integer("variants", recipe.variants, 1, 16);
    f.Number("variantPitch", recipe.variantPitch, 0, 12);
    f.Number("peak", recipe.peak, 0.05f, 0.95f);
    f.Number("tone", recipe.tone, 200, kMaxFrequency);
    f.Seed("seed", recipe.seed);
    if (const Json* echo = f.Find("echo")) {
        Fields g(*echo, file, "echo");
        g.Number("delay", recipe.echoDelay, 0.01f, 2);
        g.Number("feedback", recipe.echoFeedback, 0, 0.9f);
        g.Done();
    }
    // Both keys are looked up before either is used, so the clash can be reported and Done knows
    // them both.
    const Json* layers = f.Find("layers");
    const Json* music = f.Find("music");
    if (layers && music) f.Fail("music", "a recipe has either layers or music, not both");
    if (music) {
        ReadMusic(*music, file, recipe);
    } else {
        if (!layers || !layers->is_array() || layers->empty()) f.Fail("layers", "must list at least one layer");
        for (size_t i = 0; i < layers->size(); ++i) {
            Fields g((*layers)[i], file, fmt::format("layers[{}]", i));
            SoundLayer layer;
            ReadLayer(g, layer, true);
            // The index keeps layers that share a seed from drawing the same noise: with recipe
            // seed 1 and layer seeds left at 0, the first two get 131 and 132.
            layer.seed += recipe.seed * 131u + static_cast<uint32_t>(i);
            g.Done();
            recipe.layers.push_back(layer);
        }
    }
    f.Done();
    // Checked last because the length depends on every layer and the echo; a start time within its
    // own range can still push the end past the limit.
    if (recipe.Length() > kMaxSeconds) f.Fail("", fmt::format("the sound lasts {:.1f} s, over {} s", recipe.Length(), kMaxSeconds));
    return recipe;
}

double SoundRecipe::Length() const {
    if (seconds > 0) return seconds;
    double end = 0;
    // Layers overlap, so the sound ends with the one that finishes last, not after their sum.
    for (const SoundLayer& layer : layers) end = std::max(end, static_cast<double>(layer.start + layer.Seconds()));
    // An echo rings until it falls below about -40 dB.
    if (echoDelay > 0 && echoFeedback > 0) end += echoDelay * std::ceil(std::log(0.01) / std::log(echoFeedback));
    return end;
}

}  // namespace qv
