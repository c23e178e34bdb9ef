#pragma once
// Adds and removes on sets that need no presence check by the caller.
#include <unordered_set>

namespace Zelmo::HashSetExtensions {

template <class T, class... R, class U>
void SafeAdd(std::unordered_set<T, R...>& set, U&& item) { set.insert(std::forward<U>(item)); }

template <class T, class... R, class U>
void SafeRemove(std::unordered_set<T, R...>& set, const U& item) { set.erase(item); }

}  // namespace Zelmo::HashSetExtensions
