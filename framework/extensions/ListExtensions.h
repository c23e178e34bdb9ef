#pragma once
// Checked, wrapped and random access on growable lists, so callers write no index checks by hand.
//
//     using namespace Zelmo::ListExtensions;
//     LevelType type = GetLooped(cycle, levelNumber);      // wraps, also for negative indices
//     auto name = SafeGet(&names, i, std::string("?"));   // a missing list or bad index gives the default
//     Shuffle(participants, seed);                          // same seed, same order
//
// A "missing" list is a null pointer; the operations that accept one take a pointer. GetClamped and
// GetRandom require a non-empty list and throw std::out_of_range otherwise. Random picks use a new
// generator each call: seeded with `seed`, or (seed 0) with a fresh seed from the shared generator.
#include "engine/math/Random.h"
#include "framework/extensions/RandomExtensions.h"
#include "framework/core/TypeName.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Zelmo {

namespace detail {

/// index mod n as a true modulus in 0..n-1, for n > 0.
inline size_t LoopedIndex(int64_t index, size_t n) {
    int64_t count = static_cast<int64_t>(n);
    int64_t r = index % count;
    return static_cast<size_t>(r < 0 ? r + count : r);
}

template <class T>
std::string ElementText(const T& value) {
    if constexpr (fmt::is_formattable<T>::value) return fmt::format("{}", value);
    else if constexpr (requires { value.ToString(); }) return value.ToString();
    else if constexpr (std::is_enum_v<T>) return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    else return std::string(ShortTypeName<T>());
}

template <class T>
void Release(T& item) {
    if constexpr (requires { item->Dispose(); }) {
        if (item) item->Dispose();
    } else if constexpr (requires { item.Dispose(); }) {
        item.Dispose();
    }
}

inline qv::Random MakeGenerator(int seed, bool zeroIsUnpredictable) {
    if (seed == 0 && zeroIsUnpredictable) return qv::Random(RandomExtensions::UnpredictableSeed());
    return qv::Random(static_cast<uint64_t>(static_cast<int64_t>(seed)));
}

[[noreturn]] inline void ThrowEmpty(const char* operation) {
    throw std::out_of_range(std::string("[ListExtensions] ") + operation + " needs a non-empty list");
}

}  // namespace detail

namespace ListExtensions {

template <class T>
bool ContainsIndex(const std::vector<T>* list, int64_t index) {
    return list && index >= 0 && static_cast<size_t>(index) < list->size();
}
template <class T>
bool ContainsIndex(const std::vector<T>& list, int64_t index) { return ContainsIndex(&list, index); }

template <class T>
int64_t GetLastIndex(const std::vector<T>* list) { return list ? static_cast<int64_t>(list->size()) - 1 : -1; }
template <class T>
int64_t GetLastIndex(const std::vector<T>& list) { return GetLastIndex(&list); }

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) { return !list || list->empty(); }
template <class T>
bool IsNotNullOrEmpty(const std::vector<T>* list) { return !IsNullOrEmpty(list); }

template <class T>
T SafeGet(const std::vector<T>* list, int64_t index, T defaultValue = T{}) {
    return ContainsIndex(list, index) ? (*list)[static_cast<size_t>(index)] : std::move(defaultValue);
}
template <class T>
T SafeGet(const std::vector<T>& list, int64_t index, T defaultValue = T{}) { return SafeGet(&list, index, std::move(defaultValue)); }

/// The element at the index clamped to 0..count-1; throws on an empty list.
template <class T>
const T& GetClamped(const std::vector<T>& list, int64_t index) {
    if (list.empty()) detail::ThrowEmpty("GetClamped");
    int64_t last = static_cast<int64_t>(list.size()) - 1;
    return list[static_cast<size_t>(std::clamp<int64_t>(index, 0, last))];
}

template <class T>
T SafeGetClamped(const std::vector<T>* list, int64_t index, T defaultValue = T{}) {
    return IsNullOrEmpty(list) ? std::move(defaultValue) : GetClamped(*list, index);
}

/// index mod count as a true modulus (-1 is the last element); the default for an empty list.
template <class T>
T GetLooped(const std::vector<T>& list, int64_t index) {
    if (list.empty()) return T{};
    return list[detail::LoopedIndex(index, list.size())];
}

/// A draw below count from a new generator seeded with `seed` (0: a fresh seed). Throws on an empty list.
template <class T>
const T& GetRandom(const std::vector<T>& list, int seed = 0) {
    if (list.empty()) detail::ThrowEmpty("GetRandom");
    qv::Random generator = detail::MakeGenerator(seed, true);
    return list[static_cast<size_t>(generator.RangeInt(0, static_cast<int>(list.size())))];
}

template <class T>
T SafeGetRandom(const std::vector<T>* list, T defaultValue = T{}, int seed = 0) {
    return IsNullOrEmpty(list) ? std::move(defaultValue) : GetRandom(*list, seed);
}

/// Fisher-Yates from the end. No seed: a fresh one from the shared generator.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, std::optional<int> seed = std::nullopt) {
    qv::Random generator = seed ? detail::MakeGenerator(*seed, false)
                                : qv::Random(RandomExtensions::UnpredictableSeed());
    size_t k = list.size();
    while (k > 1) {
        size_t j = static_cast<size_t>(generator.RangeInt(0, static_cast<int>(k)));
        --k;
        std::swap(list[j], list[k]);
    }
    return list;
}

template <class T, class U>
void AddFirst(std::vector<T>& list, U&& item) { list.insert(list.begin(), std::forward<U>(item)); }

/// Removes and returns the last element; the default when empty.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) return T{};
    T value = std::move(list.back());
    list.pop_back();
    return value;
}

/// Removes and returns the first element; the default when empty.
template <class T>
T Shift(std::vector<T>& list) {
    if (list.empty()) return T{};
    T value = std::move(list.front());
    list.erase(list.begin());
    return value;
}

/// Removes and returns the element at the index; throws std::out_of_range for a bad index.
template <class T>
T Extract(std::vector<T>& list, int64_t index) {
    if (!ContainsIndex(&list, index))
        throw std::out_of_range(fmt::format("[ListExtensions] Extract: index {} of {}", index, list.size()));
    auto at = list.begin() + static_cast<std::ptrdiff_t>(index);
    T value = std::move(*at);
    list.erase(at);
    return value;
}

template <class T, class U>
bool SafeRemove(std::vector<T>* list, const U& value) {
    if (!list) return false;
    auto at = std::find(list->begin(), list->end(), value);
    if (at == list->end()) return false;
    list->erase(at);
    return true;
}
template <class T, class U>
bool SafeRemove(std::vector<T>& list, const U& value) { return SafeRemove(&list, value); }

/// Disposes every element in order, then empties the list.
template <class T>
void DisposeAndClear(std::vector<T>& list) {
    for (auto& item : list) detail::Release(item);
    list.clear();
}

/// Empties the list first, then disposes the removed elements in order: a dispose may change the list.
template <class T>
void SafeDisposeAndClear(std::vector<T>& list) {
    std::vector<T> copy = std::move(list);
    list.clear();
    for (auto& item : copy) detail::Release(item);
}

/// "List<Type> : a, b, c".
template <class T>
std::string ElementsToString(const std::vector<T>& list) {
    std::string out = fmt::format("List<{}> : ", ShortTypeName<T>());
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ", ";
        out += detail::ElementText(list[i]);
    }
    return out;
}

}  // namespace ListExtensions
}  // namespace Zelmo
