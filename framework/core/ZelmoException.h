#pragma once
// The framework's error: "[" + the reporting object's class name + "] " + the text.
//
//     throw Zelmo::ZelmoException(*this, "Context is already assigned!");   // "[HeroController] Context ..."
#include "framework/core/TypeName.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Zelmo {

class ZelmoException : public std::runtime_error {
public:
    /// `source` names the reporter by its run-time class.
    template <class S>
    ZelmoException(const S& source, std::string_view text) : ZelmoException(typeid(source), text) {}
    ZelmoException(const std::type_info& source, std::string_view text)
        : std::runtime_error("[" + ShortTypeName(source) + "] " + std::string(text)) {}
};

}  // namespace Zelmo
