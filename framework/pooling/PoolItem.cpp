/*
 * Marks an item as returned, runs its hook, then hands it back.
 */
#include "framework/pooling/PoolItem.h"

namespace Zelmo {

void PoolItem::Dispose() {
    if (isDisposed) return;
    disposeCounter += 1;
    // Set before OnDisposed, so a nested Dispose returns at once.
    isDisposed = true;
    OnDisposed();
    if (_disposeAction) _disposeAction(*this);
}

}  // namespace Zelmo
