#pragma once
// Colours of gates: authored as "#rrggbb" text, applied as shared recoloured meshes and material tints.
//
//     qv::Vec4 orange = GateColors::Parse("#ff8a1f");            // linear RGBA; throws on bad text
//     renderer.SetMesh(GateColors::Recolor(renderer.Mesh(), accent, orange));
//
// A recoloured mesh is made once per source mesh and colour pair and shared by every gate of that colour.
#include "engine/math/Math.h"
#include "engine/render/MeshData.h"

#include <string_view>

namespace Game::GateColors {

/// Linear RGBA of an sRGB "#rrggbb" or "#rrggbbaa"; the empty text is transparent black (an empty preset).
/// Throws std::invalid_argument naming the text otherwise.
qv::Vec4 Parse(std::string_view text);
/// The colour of a gate material named in the settings ("gate_arc_orange", "evo_up_field"): linear RGBA.
/// The empty name is transparent (an empty preset); an unknown name throws std::invalid_argument naming it.
///   gate_arc_C, gate_track_C, gate_text_C   C one of orange, blue, green, purple, red, yellow
///   evo_up_*, evo_down_*, evo_charge_*       arrow and field of the three evolution gate types
qv::Vec4 Material(std::string_view name);
/// sRGB 0..1 of a linear colour, for pictures that are drawn in sRGB (labels).
qv::Vec4 ToSrgb(qv::Vec4 linear);
/// The mesh with every vertex whose colour is a shade of `from` turned into the same shade of `to`; baked
/// occlusion is kept. Null stays null.
qv::MeshPtr Recolor(const qv::MeshPtr& mesh, qv::Vec4 from, qv::Vec4 to);

}  // namespace Game::GateColors
