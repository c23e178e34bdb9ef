#pragma once
// A list of callbacks: contact events on a collider, clip events on an animator.
//
//     collider.triggerEntered.Add(this, [this](qv::Collider& other) { if (other.Owner().Tag() == "Egg") Catch(); });
//
// A callback subscribed with an owner goes dead with it. A callback may remove itself, or any other, while
// it is called; one added during a call is first called on the next event. An exception thrown by a callback
// ends that callback only: it is logged and the others still run.
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

#include <exception>

#include <cstdint>
#include <functional>
#include <vector>

namespace qv {

template <class... A>
class CallbackList {
public:
    using Fn = std::function<void(A...)>;

    /// Returns an id for Remove. `owner` may be null: the callback then lives as long as the signal.
    uint64_t Add(const Object* owner, Fn fn) {
        _slots.push_back({++_nextId, owner != nullptr, owner ? Handle<Object>(const_cast<Object*>(owner)) : Handle<Object>(), std::move(fn)});
        return _nextId;
    }
    void Remove(uint64_t id) {
        for (auto& s : _slots)
            if (s.id == id) s.fn = nullptr;
    }
    void Clear() {
        for (auto& s : _slots) s.fn = nullptr;
    }
    bool Empty() const {
        for (auto& s : _slots)
            if (s.fn && (!s.owned || s.owner)) return false;
        return true;
    }

    /// Calls every live callback in subscription order. `keepGoing` is asked before each call, so a caller
    /// can stop delivery once the receiver is disabled.
    template <class Pred>
    void Emit(Pred keepGoing, A... args) {
        const size_t count = _slots.size();
        ++_depth;
        for (size_t i = 0; i < count && i < _slots.size(); ++i) {
            if (!keepGoing()) break;
            if (_slots[i].owned && !_slots[i].owner) _slots[i].fn = nullptr;
            if (!_slots[i].fn) continue;
            Fn fn = _slots[i].fn;  // the slot may be cleared or the vector grown while it runs
            try {
                fn(args...);
            } catch (const std::exception& e) {
                Log::Error("callback failed: {}", e.what());
            } catch (...) {
                Log::Error("callback failed with an unknown exception");
            }
        }
        if (--_depth == 0) std::erase_if(_slots, [](const Slot& s) { return !s.fn; });
    }

private:
    struct Slot {
        uint64_t id;
        bool owned;
        Handle<Object> owner;
        Fn fn;
    };
    std::vector<Slot> _slots;
    uint64_t _nextId = 0;
    int _depth = 0;
};

}  // namespace qv
