#pragma once
// Reading and writing the members of a saved model. Saves stay readable by every later version, so:
// integers are JSON integers, floats their shortest exact decimal form, enumerations their number, text any
// Unicode. Reading is forgiving only where nothing can be lost: a missing member keeps its default, a member
// this version does not know is ignored, a whole number written as 3e9 reads as an integer. A wrong type, a
// fraction where an integer belongs, or an enumeration number with no member throws qv::RecordError naming
// the member.
#include "engine/serialization/Json.h"
#include "engine/serialization/Record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::SaveJson {

/// Members of `json` by name; throws unless it is an object.
const qv::Json& RequireObject(const qv::Json& json, std::string_view what);

void Read(const qv::Json& object, std::string_view key, bool& out);
/// A 32-bit member beyond its range saturates, with a warning, rather than wrapping.
void Read(const qv::Json& object, std::string_view key, int32_t& out);
/// A 64-bit member beyond its range saturates, with a warning.
void Read(const qv::Json& object, std::string_view key, int64_t& out);
void Read(const qv::Json& object, std::string_view key, float& out);
void Read(const qv::Json& object, std::string_view key, std::string& out);
/// An integer between 0 and `count` - 1.
int32_t ReadEnumNumber(const qv::Json& value, std::string_view key, int32_t count);

template <qv::NamedEnum E>
void ReadEnum(const qv::Json& object, std::string_view key, E& out) {
    if (const qv::Json* value = object.Find(key))
        out = static_cast<E>(ReadEnumNumber(*value, key, static_cast<int32_t>(EnumNames(E{}).size())));
}

qv::Json Float(float value);
template <qv::NamedEnum E>
qv::Json Enum(E value) {
    return qv::Json(static_cast<int32_t>(value));
}

/// Throws std::invalid_argument when `text` is not valid UTF-8: such text could not be saved.
void RequireUtf8(std::string_view text, std::string_view what);

}  // namespace Game::SaveJson
