#include "engine/audio/SoundSynth.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double kTau = 6.283185307179586;

/// Removes the step of a naive saw or square at a phase wrap (phase and step in cycles).
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Wave wave, double phase, double dt, double duty) {
    phase -= std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTau * phase);
        case Wave::Triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        case Wave::Square: {
            double v = phase < duty ? 1.0 : -1.0;
            v += PolyBlep(phase, dt);
            double shifted = phase - duty;
            shifted -= std::floor(shifted);
            return v - PolyBlep(shifted, dt);
        }
        case Wave::Noise: return 0.0;
    }
    return 0.0;
}

/// Envelope level at `t` seconds: linear attack, then curved falls, which sound softer than straight ones.
double EnvelopeAt(const Envelope& e, double t) {
    if (t < 0) return 0;
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) {
        double x = 1.0 - t / e.decay;
        return e.sustain + (1.0 - e.sustain) * x * x;
    }
    if (e.sustain <= 0) return 0;
    t -= e.decay;
    if (t < e.hold) return e.sustain;
    t -= e.hold;
    if (t < e.release) {
        double x = 1.0 - t / e.release;
        return e.sustain * x * x;
    }
    return 0;
}

/// Topology-preserving state-variable filter: stable while its cutoff moves.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double cutoff = -1, g = 0;
    double Step(double v0, double newCutoff, double q, double rate, FilterType type) {
        // The tangent is the costly part; a fixed cutoff computes it once.
        if (newCutoff != cutoff) {
            cutoff = newCutoff;
            g = std::tan(kPi * std::min(cutoff, rate * 0.45) / rate);
        }
        double k = 1.0 / q;
        double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (type) {
            case FilterType::Lowpass: return v2;
            case FilterType::Highpass: return v0 - k * v1 - v2;
            case FilterType::Bandpass: return v1;
            case FilterType::None: break;
        }
        return v0;
    }
};

/// Exponential glide from a to b as x goes 0..1 (pitch and cutoff move evenly in octaves).
double Glide(double a, double b, double x) { return a == b ? a : a * std::pow(b / a, std::clamp(x, 0.0, 1.0)); }

void RenderLayer(const SoundLayer& layer, double pitch, uint32_t noiseSeed, int rate, bool loop,
                 std::vector<double>& mix) {
    const size_t total = mix.size();
    const double duration = layer.Seconds();
    const size_t first = static_cast<size_t>(RoundToLong(layer.start * rate));
    const size_t count = static_cast<size_t>(std::ceil(duration * rate));
    const double sweepSeconds = layer.sweepSeconds > 0 ? layer.sweepSeconds : duration;
    const double f0 = layer.frequency * pitch;
    const double f1 = layer.sweepTo > 0 ? layer.sweepTo * pitch : f0;
    const double detune = std::exp2(layer.detuneCents / 1200.0);
    Random noise(noiseSeed);
    Svf filter;
    double phase = 0, phase2 = 0.25, modPhase = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= total) {
            if (!loop || total == 0) break;
            at %= total;
        }
        double t = static_cast<double>(i) / rate;
        double env = EnvelopeAt(layer.envelope, t);
        double f = Glide(f0, f1, t / sweepSeconds);
        if (layer.vibratoDepth > 0) f *= 1.0 + layer.vibratoDepth * std::sin(kTau * layer.vibratoRate * t);
        double v;
        if (layer.wave == Wave::Noise) {
            v = noise.NextDouble() * 2.0 - 1.0;
        } else {
            double dt = std::min(0.5, f / rate);
            double mod = 0;
            if (layer.fmRatio > 0 && layer.fmIndex > 0) {
                double index = layer.fmIndex * (layer.fmDecay > 0 ? std::exp(-t / layer.fmDecay) : 1.0);
                mod = index * std::sin(kTau * modPhase) / kTau;
                modPhase += f * layer.fmRatio / rate;
                modPhase -= std::floor(modPhase);
            }
            v = Oscillator(layer.wave, phase + mod, dt, layer.duty);
            phase += f / rate;
            phase -= std::floor(phase);
            if (layer.detuneCents > 0) {
                v = 0.5 * (v + Oscillator(layer.wave, phase2 + mod, dt * detune, layer.duty));
                phase2 += f * detune / rate;
                phase2 -= std::floor(phase2);
            }
        }
        if (layer.filter != FilterType::None) {
            double cutoff = layer.cutoffTo > 0 ? Glide(layer.cutoff, layer.cutoffTo, t / duration) : layer.cutoff;
            v = filter.Step(v, cutoff, layer.resonance, rate, layer.filter);
        }
        mix[at] += v * env * layer.gain;
    }
}

}  // namespace

std::vector<int16_t> RenderSound(const SoundRecipe& recipe, int variant, int rate) {
    const size_t total = static_cast<size_t>(RoundToLong(recipe.Length() * rate));
    std::vector<double> mix(total, 0.0);
    if (total == 0) return {};

    // Variants spread evenly over +-variantPitch semitones, and each draws its own noise.
    double offset = recipe.variants > 1 ? -1.0 + 2.0 * variant / (recipe.variants - 1) : 0.0;
    double pitch = std::exp2(offset * recipe.variantPitch / 12.0);
    for (const SoundLayer& layer : recipe.layers)
        RenderLayer(layer, pitch, layer.seed * 2654435761u + static_cast<uint32_t>(variant) * 40503u, rate,
                    recipe.loop, mix);

    if (recipe.echoDelay > 0 && recipe.echoFeedback > 0) {
        size_t delay = std::max<size_t>(1, static_cast<size_t>(RoundToLong(recipe.echoDelay * rate)));
        // A looping piece feeds its end into its start: a second lap recomputes the start from the settled end.
        std::vector<double> dry = mix;
        size_t steps = recipe.loop ? 2 * total : total;
        for (size_t n = delay; n < steps; ++n) mix[n % total] = dry[n % total] + recipe.echoFeedback * mix[(n - delay) % total];
    }

    if (recipe.tone > 0) {
        // Two one-pole low-passes: a soft 12 dB/octave roll-off that takes the edge off bright layers.
        double a = 1.0 - std::exp(-kTau * std::min<double>(recipe.tone, rate * 0.45) / rate);
        double s1 = recipe.loop ? mix[total - 1] : 0.0, s2 = s1;
        for (double& v : mix) {
            s1 += a * (v - s1);
            s2 += a * (s1 - s2);
            v = s2;
        }
    }

    // Soft saturation keeps stacked layers round instead of clipping; then normalise to the peak.
    double loudest = 0;
    for (double v : mix) loudest = std::max(loudest, std::fabs(v));
    if (loudest <= 0) return std::vector<int16_t>(total, 0);
    for (double& v : mix) v = std::tanh(1.5 * v / loudest);
    loudest = std::tanh(1.5);
    double scale = recipe.peak * 32767.0 / loudest;

    // A few milliseconds of fade at the ends removes clicks; a loop needs none.
    size_t fade = recipe.loop ? 0 : std::min(total / 4, static_cast<size_t>(rate / 250));
    std::vector<int16_t> out(total);
    for (size_t i = 0; i < total; ++i) {
        double g = 1.0;
        if (i < fade / 4) g = static_cast<double>(i) / (fade / 4);
        if (total - 1 - i < fade) g = std::min(g, static_cast<double>(total - 1 - i) / fade);
        out[i] = static_cast<int16_t>(std::clamp(RoundToInt(mix[i] * scale * g), -32767, 32767));
    }
    return out;
}

}  // namespace qv
