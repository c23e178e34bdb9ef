/*
 * Looks small integers up in a table of prebuilt texts and falls back to std::to_string for the
 * rest.
 */
#include "framework/formatters/NumericStringExtensions.h"

#include <array>

namespace Zelmo::NumericStringExtensions {
namespace {

const std::array<std::string, BufferSize>& Strings() {
    // Filled by the first call; the language runs the initializer once even when several threads
    // arrive together.
    static const std::array<std::string, BufferSize> strings = [] {
        std::array<std::string, BufferSize> s;
        for (int i = 0; i < BufferSize; ++i) s[static_cast<size_t>(i)] = std::to_string(i);
        return s;
    }();
    return strings;
}

}  // namespace

const std::string* CachedText(int value) {
    if (value < 0 || value >= BufferSize) return nullptr;
    return &Strings()[static_cast<size_t>(value)];
}

std::string ToCachedString(int value) {
    if (const std::string* cached = CachedText(value)) return *cached;
    return std::to_string(value);
}

}  // namespace Zelmo::NumericStringExtensions
