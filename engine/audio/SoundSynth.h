#pragma once
// Renders a SoundRecipe to 16-bit mono samples: the same recipe, variant and rate always give the same samples.
//
//     SoundRecipe recipe = SoundRecipe::Parse(text, "collect_gem.json");
//     for (int v = 0; v < recipe.variants; ++v) WriteWav(file(v), RenderSound(recipe, v), kSynthRate);
//
// Oscillators are band-limited where it matters (square and saw), the mix passes a gentle low-pass when the
// recipe asks for one, then a soft saturation, and is scaled so its loudest sample is `peak` of full scale.
#include "engine/audio/SoundRecipe.h"

#include <cstdint>
#include <vector>

namespace qv {

inline constexpr int kSynthRate = 44100;

/// Variant `variant` (0 .. recipe.variants - 1) of the recipe; round(recipe.Length() * rate) samples.
std::vector<int16_t> RenderSound(const SoundRecipe& recipe, int variant = 0, int rate = kSynthRate);

}  // namespace qv
