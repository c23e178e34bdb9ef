/*
 * Passes each chained option straight to the wrapped binding record and returns the same binder,
 * so of two opposite options the later call has the last word. Unique and cross-context exclude
 * each other, whichever is requested first.
 */
#include "framework/core/DIBinder.h"

#include <stdexcept>

namespace Zelmo {

DIBinder& DIBinder::AsSingle() {
    _info->SetSingleton(true);
    return *this;
}
DIBinder& DIBinder::AsMultiply() {
    _info->SetSingleton(false);
    return *this;
}
DIBinder& DIBinder::Lazy() {
    _info->SetLazy(true);
    return *this;
}
DIBinder& DIBinder::NonLazy() {
    _info->SetLazy(false);
    return *this;
}
DIBinder& DIBinder::ForAnyHolders() {
    _info->SetUnique(false);
    return *this;
}
DIBinder& DIBinder::ForUniqueHolder() {
    if (_info->IsCrossContext()) throw std::logic_error("Cross-context binding can't be unique.");
    _info->SetUnique(true);
    return *this;
}
DIBinder& DIBinder::CrossContext() {
    // Tested before the record is touched, so a refused call leaves the earlier options in place.
    if (_info->IsUnique()) throw std::logic_error("Unique binding can't be cross-context.");
    _info->CrossContext();
    return *this;
}

}  // namespace Zelmo
