#pragma once
// Checked, wrapped and random access on fixed arrays (any contiguous range, seen as a span).
//
//     using namespace Zelmo::ArrayExtension;
//     auto tint = GetLooped(std::span(colors), index);
//     std::vector<int> longer = Append(std::span(numbers), 7);
//
// A "missing" array is a span with no data (a default span); operations that name their argument in an
// error throw std::invalid_argument for one. Unlike lists, GetRandom seeds its generator with `seed` always,
// also when it is 0, so the same array always gives the same pick.
#include "engine/core/Log.h"
#include "framework/extensions/ListExtensions.h"

#include <span>

namespace Zelmo::ArrayExtension {

template <class T>
bool ContainsIndex(std::span<const T> array, int64_t index) {
    return array.data() && index >= 0 && static_cast<size_t>(index) < array.size();
}
template <class T>
int64_t GetLastIndex(std::span<const T> array) { return array.data() ? static_cast<int64_t>(array.size()) - 1 : -1; }
template <class T>
bool IsNullOrEmpty(std::span<const T> array) { return !array.data() || array.empty(); }
template <class T>
bool IsNotNullOrEmpty(std::span<const T> array) { return !IsNullOrEmpty(array); }

template <class T>
T SafeGet(std::span<const T> array, int64_t index, T defaultValue = T{}) {
    return ContainsIndex(array, index) ? array[static_cast<size_t>(index)] : std::move(defaultValue);
}

template <class T>
const T& GetClamped(std::span<const T> array, int64_t index) {
    if (array.empty()) throw std::out_of_range("[ArrayExtension] GetClamped needs a non-empty array");
    return array[static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(array.size()) - 1))];
}

template <class T>
T SafeGetClamped(std::span<const T> array, int64_t index, T defaultValue = T{}) {
    return IsNullOrEmpty(array) ? std::move(defaultValue) : GetClamped(array, index);
}

template <class T>
T GetLooped(std::span<const T> array, int64_t index) {
    if (array.empty()) return T{};
    return array[detail::LoopedIndex(index, array.size())];
}

/// A draw below length from a new generator seeded with `seed`, also when it is 0.
template <class T>
const T& GetRandom(std::span<const T> array, int seed = 0) {
    if (array.empty()) throw std::out_of_range("[ArrayExtension] GetRandom needs a non-empty array");
    qv::Random generator = detail::MakeGenerator(seed, false);
    return array[static_cast<size_t>(generator.RangeInt(0, static_cast<int>(array.size())))];
}

/// The default for a missing or empty array, the only element of a one-element array, else GetRandom.
template <class T>
T SafeGetRandom(std::span<const T> array, T defaultValue = T{}, int seed = 0) {
    if (IsNullOrEmpty(array)) return defaultValue;
    if (array.size() == 1) return array[0];
    return GetRandom(array, seed);
}

template <class T, class U>
std::vector<T> Append(std::span<const T> array, U&& item) {
    std::vector<T> out(array.begin(), array.end());
    out.push_back(std::forward<U>(item));
    return out;
}

template <class T>
std::vector<T> Concat(std::span<const T> arrayA, std::span<const T> arrayB) {
    if (!arrayA.data() && arrayA.empty()) throw std::invalid_argument("arrayA");
    if (!arrayB.data() && arrayB.empty()) throw std::invalid_argument("arrayB");
    std::vector<T> out(arrayA.begin(), arrayA.end());
    out.insert(out.end(), arrayB.begin(), arrayB.end());
    return out;
}

/// A copy one longer with a default element at `index`. A bad index logs an error and returns an
/// unchanged copy.
template <class T>
std::vector<T> InsertAt(std::span<const T> array, int64_t index) {
    std::vector<T> out(array.begin(), array.end());
    if (index < 0) {
        qv::Log::Error("Index is less than zero. Array is not modified");
        return out;
    }
    if (static_cast<size_t>(index) > array.size()) {
        qv::Log::Error("Index exceeds array length. Array is not modified");
        return out;
    }
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(index), T{});
    return out;
}

/// Copies elements 0 .. min(lengths) - 1 from `source` into `array`, when both are non-empty.
template <class T>
void CopyFrom(std::span<T> array, std::span<const T> source) {
    if (array.empty() || source.empty()) return;
    std::copy_n(source.begin(), std::min(array.size(), source.size()), array.begin());
}

/// The index of the last element for which the predicate holds, or -1. Every element is tested, in order.
template <class T, class Predicate>
int64_t FindLastIndex(std::span<const T> array, Predicate&& predicate) {
    if (!array.data() && array.empty()) throw std::invalid_argument("array");
    if constexpr (requires { static_cast<bool>(predicate); })
        if (!static_cast<bool>(predicate)) throw std::invalid_argument("predicate");
    int64_t found = -1;
    for (size_t i = 0; i < array.size(); ++i)
        if (predicate(array[i])) found = static_cast<int64_t>(i);
    return found;
}

/// "Type[] : a, b, c".
template <class T>
std::string ElementsToString(std::span<const T> array) {
    std::string out = fmt::format("{}[] : ", ShortTypeName<T>());
    for (size_t i = 0; i < array.size(); ++i) {
        if (i) out += ", ";
        out += detail::ElementText(array[i]);
    }
    return out;
}

}  // namespace Zelmo::ArrayExtension
