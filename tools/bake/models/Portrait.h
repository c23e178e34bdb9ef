#pragma once
// A model's picture for lists and avatars (the monsters collection, the squad's avatars, the hat shop and
// the characters popup): drawn in software from the baked triangles, three-quarter front, in the game's
// toon light with its dark-violet outline, on a transparent square.
//
//     qv::Image picture = RenderPortrait(model, 256);   // a few milliseconds for a creature
//
// Only the body and one hair style (the full one) show, as a character wears one at a time.
#include "engine/render/Image.h"
#include "tools/bake/models/ModelMesher.h"

namespace bake::models {

/// Throws BakeError when `size` is outside [16, 2048] or the model has no triangles.
qv::Image RenderPortrait(const BakedModel& model, int size);

/// Whether the game shows a picture of this model ("creatures/Cat_Small", "hats/Crown": yes; props: no).
bool HasPortrait(const ModelRecipe& recipe);

}  // namespace bake::models
