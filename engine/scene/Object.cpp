/*
 * Gives each live Object a slot in one process-wide table and turns slot and generation pairs back
 * into pointers; freed slots are reused, the most recently freed first.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace qv {
namespace {

struct SlotEntry {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Slots {
    std::vector<SlotEntry> entries;
    std::vector<uint32_t> free;
};

Slots& Table() {
    static Slots slots;
    return slots;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    if (!t.free.empty()) {
        _slot = t.free.back();
        t.free.pop_back();
    } else {
        _slot = static_cast<uint32_t>(t.entries.size());
        t.entries.push_back({});
    }
    t.entries[_slot].object = this;
    _generation = t.entries[_slot].generation;
}

Object::~Object() {
    auto& t = Table();
    auto& e = t.entries[_slot];
    e.object = nullptr;
    // A handle holding generation 1 stops matching once this makes it 2, so the slot's next owner
    // is not reached through it.
    ++e.generation;
    t.free.push_back(_slot);
}

Object* detail::ResolveSlot(uint32_t slot, uint32_t generation) {
    auto& t = Table();
    if (slot >= t.entries.size()) return nullptr;
    const auto& e = t.entries[slot];
    return e.generation == generation ? e.object : nullptr;
}

}  // namespace qv
