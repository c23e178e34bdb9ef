/*
 * Builds the text and the hash of both size types, mixing the two field hashes in an
 * order-sensitive way.
 */
#include "framework/datatypes/Size.h"

#include "framework/datatypes/SizeInt.h"
#include "framework/formatters/CompositeFormat.h"

#include <fmt/format.h>

#include <functional>

namespace Zelmo {
namespace {
size_t Combine(size_t a, size_t b) { return a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2)); }
}  // namespace

std::string Size::ToString() const { return CompositeFormat::Format("Size[{0:0.0}, {1:0.0}]", {Width, Height}); }
// std::hash<float> gives 0.0 and -0.0 the same result, so sizes that compare equal also hash
// equal.
size_t Size::Hash() const { return Combine(std::hash<float>{}(Width), std::hash<float>{}(Height)); }

std::string SizeInt::ToString() const { return fmt::format("Size[{}, {}]", Width, Height); }
size_t SizeInt::Hash() const { return Combine(std::hash<int32_t>{}(Width), std::hash<int32_t>{}(Height)); }

}  // namespace Zelmo
