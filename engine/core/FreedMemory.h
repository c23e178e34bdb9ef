#pragma once
// Gives the heap's free pages back to the system.
//
//     qv::ReturnFreedMemory();   // once a level's leftovers are freed, under the level's start cover
//
// The C library keeps what the program frees for its next allocations. A level frees a few MiB of models,
// monsters and GPU copies (on a software rasteriser those are the process's own memory) in places the next
// level does not fill, so without this the resident size only climbs over a long game. It walks the heap: a
// millisecond or two for the game's, so call it where a player sees no motion, not every tick.
// Where the C library offers no such call it does nothing.

namespace qv {

void ReturnFreedMemory();

}  // namespace qv
