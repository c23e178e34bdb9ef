#pragma once
// Run-time base-class tests for type-erased objects.
//
// A binding keeps its objects as `void*`; asking later whether one is a T (a base class or interface of its
// real type) needs the only run-time test of that relation that C++ has: the matching of exception handlers.
// Each probe throws a typed pointer and catches it as T*. Probes run while contexts are composed, never per frame.
#include <typeinfo>

namespace Zelmo {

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
