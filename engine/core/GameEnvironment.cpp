/*
 * Name tables in enumerator order; the argument only picks the overload, and static storage keeps
 * the returned spans valid.
 */
#include "engine/core/GameEnvironment.h"

namespace qv {

std::span<const std::string_view> EnumNames(Language) {
    static constexpr std::string_view names[] = {"EN", "JP", "KO"};
    return names;
}

std::span<const std::string_view> EnumNames(BuildMode) {
    static constexpr std::string_view names[] = {"production", "preproduction", "development", "development-no-ads"};
    return names;
}

}  // namespace qv
