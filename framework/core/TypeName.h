#pragma once
// Readable type names for messages: "Game::HeroController" (full) and "HeroController" (short).
#include <string>
#include <typeinfo>

namespace Zelmo {

/// The namespace-qualified name of a type.
std::string FullTypeName(const std::type_info& type);
/// The name without namespaces or template arguments' namespaces: "Factory<HeroView>" stays whole.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Zelmo
