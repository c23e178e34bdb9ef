#pragma once
// Base of everything a checked weak handle can point at: scene objects and components.
//
// Every Object takes a slot in a process-wide table; the slot's generation rises when the object dies,
// so a Handle to a dead object reads as empty instead of dangling.
//
//     Handle<MonsterView> monster = view;   // keep
//     if (monster) monster->Cheer();        // later: safe even if it was destroyed
#include <cstdint>
#include <stdexcept>

namespace qv {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t Slot() const { return _slot; }
    uint32_t Generation() const { return _generation; }

private:
    uint32_t _slot;
    uint32_t _generation;
};

namespace detail {
Object* ResolveSlot(uint32_t slot, uint32_t generation);
}

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) {
            _slot = object->Slot();
            _generation = object->Generation();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    /// The object, or null once it has been freed.
    T* Get() const { return static_cast<T*>(detail::ResolveSlot(_slot, _generation)); }
    /// Throws std::logic_error on a dead handle instead of crashing.
    T* operator->() const {
        T* p = Get();
        if (!p) throw std::logic_error("access through a handle to a destroyed object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return _slot == o._slot && _generation == o._generation; }
    void Reset() { *this = Handle(); }

private:
    uint32_t _slot = UINT32_MAX;
    uint32_t _generation = 0;
};

}  // namespace qv
