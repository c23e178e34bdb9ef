#pragma once
// Run-time base-class tests for type-erased objects.
//
// A binding keeps its objects as `void*`; asking later whether one is a T (a base class or interface of its
// real type) needs the only run-time test of that relation that C++ has: the matching of exception handlers.
// Each probe throws a typed pointer and catches it as T*. Probes run while contexts are composed, never per frame.
#include <type_traits>
#include <typeinfo>

namespace Zelmo {

/// C++ cannot list a class's bases, so a class that the container should find by its direct base says which
/// one it is, inside its public section:
///
///     class HudController : public Controller {
///     public:
///         ZELMO_DIRECT_BASE(HudController, Controller);
///
/// The class names itself too: a derived class inherits the saying, and it does not hold for the derived one.
#define ZELMO_DIRECT_BASE(Self, Base)   \
    using ZelmoDirectBaseOwner = Self; \
    using ZelmoDirectBase = Base

/// The direct base that X says it has, or null when X says none of its own.
template <class X>
const std::type_info* DirectBaseOf() {
    if constexpr (requires {
                      typename X::ZelmoDirectBaseOwner;
                      typename X::ZelmoDirectBase;
                  }) {
        if constexpr (std::is_same_v<typename X::ZelmoDirectBaseOwner, X>) {
            static_assert(std::is_base_of_v<typename X::ZelmoDirectBase, X>, "a direct base must be a base");
            return &typeid(typename X::ZelmoDirectBase);
        }
    }
    return nullptr;
}

/// Raises a pointer of the object's own static type; `Raise<X>` for any X.
using RaiseFunction = void (*)(void* object);

template <class X>
void RaisePointer(void* object) {
    throw static_cast<X*>(object);
}

/// The object as a T, or null when its type does not derive from T.
template <class T>
T* ProbeAs(RaiseFunction raise, void* object) {
    try {
        raise(object);
    } catch (T* converted) {
        return converted;
    } catch (...) {
    }
    return nullptr;
}

/// Whether the raised type is T or derives from it (for a null object).
template <class T>
bool ProbeDerives(RaiseFunction raise) {
    try {
        raise(nullptr);
    } catch (T*) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace Zelmo
