#include "framework/core/ZelmoEvent.h"

#include <atomic>

namespace Zelmo {

namespace {
// Catalogues are static objects; the counter is atomic only because their initialisers may run in any order.
std::atomic<int> gNextEventHash{1};
}  // namespace

ZelmoEventBase::ZelmoEventBase() : _hash(gNextEventHash.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace Zelmo
