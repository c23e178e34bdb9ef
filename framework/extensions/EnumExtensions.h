#pragma once
// Stepping through the values of an enumeration, which lists its names once, in its own definition.
//
//     MonsterSize next = Zelmo::EnumExtensions::NextEnum(MonsterSize::Small);   // Medium; after the last, the first
//     auto all = Zelmo::EnumExtensions::GetEnumList<LevelType>();
//
// The values are found at compile time by probing -128 .. 255: an enumeration whose values lie outside that
// span has them left out. Order is ascending by value, negatives (compared as unsigned) after the others.
// Using a type that is not an enumeration fails to compile.
#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zelmo::EnumExtensions {

namespace detail {

template <auto V>
constexpr bool IsNamedValue() {
    // A named value prints as "[V = ns::E::Name]", any other as "[V = (ns::E)7]".
    std::string_view name = __PRETTY_FUNCTION__;
    size_t at = name.rfind("V = ");
    if (at == std::string_view::npos) return false;
    name = name.substr(at + 4);
    name = name.substr(0, name.rfind(']'));
    size_t paren = name.rfind(')');
    if (paren == std::string_view::npos) return true;
    std::string_view tail = name.substr(paren + 1);
    if (tail.empty()) return true;
    for (char c : tail)
        if (!(c == '-' || (c >= '0' && c <= '9'))) return true;
    return false;
}

inline constexpr int kProbeMin = -128;
inline constexpr int kProbeCount = 384;

template <class E, int... I>
constexpr auto Probe(std::integer_sequence<int, I...>) {
    return std::array<bool, sizeof...(I)>{IsNamedValue<static_cast<E>(I + kProbeMin)>()...};
}

// An unsigned or narrow underlying type would wrap some probes onto others.
template <class E>
constexpr bool Representable(int v) {
    using U = std::underlying_type_t<E>;
    return static_cast<long long>(static_cast<U>(v)) == v;
}

template <class E>
constexpr auto Values() {
    constexpr auto probed = Probe<E>(std::make_integer_sequence<int, kProbeCount>{});
    constexpr auto valid = [&] {
        auto v = probed;
        for (int i = 0; i < kProbeCount; ++i) v[static_cast<size_t>(i)] = v[static_cast<size_t>(i)] && Representable<E>(i + kProbeMin);
        return v;
    }();
    constexpr size_t count = [&] {
        size_t n = 0;
        for (bool b : valid) n += b;
        return n;
    }();
    std::array<E, count> out{};
    size_t k = 0;
    // Non-negative values first, ascending; then the negatives, ascending as unsigned numbers.
    for (int i = 0; i < kProbeCount; ++i)
        if (valid[static_cast<size_t>(i)] && i + kProbeMin >= 0) out[k++] = static_cast<E>(i + kProbeMin);
    for (int i = 0; i < kProbeCount; ++i)
        if (valid[static_cast<size_t>(i)] && i + kProbeMin < 0) out[k++] = static_cast<E>(i + kProbeMin);
    return out;
}

template <class E>
inline constexpr auto kValues = Values<E>();

}  // namespace detail

template <class E>
    requires std::is_enum_v<E>
std::vector<E> GetEnumList() {
    const auto& values = detail::kValues<E>;
    return std::vector<E>(values.begin(), values.end());
}

/// The value after `value`; after the last comes the first. A value that is not named gives the first.
template <class E>
    requires std::is_enum_v<E>
E NextEnum(E value) {
    const auto& values = detail::kValues<E>;
    static_assert(!values.empty(), "an enumeration with no values in -128..255");
    auto at = std::find(values.begin(), values.end(), value);
    if (at == values.end() || at + 1 == values.end()) return values.front();
    return *(at + 1);
}

/// The value before `value`; before the first comes the last. A value that is not named gives the last.
template <class E>
    requires std::is_enum_v<E>
E PrevEnum(E value) {
    const auto& values = detail::kValues<E>;
    static_assert(!values.empty(), "an enumeration with no values in -128..255");
    auto at = std::find(values.begin(), values.end(), value);
    if (at == values.end() || at == values.begin()) return values.back();
    return *(at - 1);
}

}  // namespace Zelmo::EnumExtensions
