#pragma once
// The simple name of a type, without namespaces or template arguments, for diagnostic texts.
//
//     Zelmo::SimpleTypeName<Zelmo::FloatRange>();   // "FloatRange"
#include <string_view>

namespace Zelmo {

template <class T>
constexpr std::string_view SimpleTypeName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... SimpleTypeName() [T = ns::Name<args>]"
    size_t start = name.rfind("T = ");
    if (start == std::string_view::npos) return "?";
    name = name.substr(start + 4);
    name = name.substr(0, name.rfind(']'));
    if (size_t angle = name.find('<'); angle != std::string_view::npos) name = name.substr(0, angle);
    if (size_t colon = name.rfind("::"); colon != std::string_view::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace Zelmo
