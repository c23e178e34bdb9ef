/*
 * Moves saved members between JSON and typed variables, refusing values that do not fit. Each Read
 * looks its key up and leaves the target untouched when the key is missing; the target is assigned
 * only after the checks pass, so a throw also leaves the old value. Both integer overloads go
 * through ReadWhole, which saturates, while floats and enumeration numbers out of range throw.
 * RequireUtf8 stands apart: it checks text and throws std::invalid_argument rather than
 * qv::RecordError.
 */
#include "game/foundation/storage/SaveJson.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Game::SaveJson {

namespace {

[[noreturn]] void Fail(std::string_view key, std::string_view message) {
    throw qv::RecordError(std::string(key) + ": " + std::string(message));
}

/// A whole number of any JSON form, saturated to [min, max]; warns when it had to saturate.
int64_t ReadWhole(const qv::Json& value, std::string_view key, int64_t min, int64_t max) {
    double asDouble = 0;
    int64_t whole = 0;
    bool beyond = false;
    switch (value.GetType()) {
    case qv::Json::Type::Int: whole = value.AsInt(); break;
    // An Unsigned value is not read at all: it counts as beyond the range and becomes max.
    case qv::Json::Type::Unsigned: beyond = true; whole = max; break;
    case qv::Json::Type::Double:
        asDouble = value.AsDouble();
        // Infinity equals its own truncation, so the finite test is needed to stop it; 2.5 fails
        // the second test.
        if (!std::isfinite(asDouble) || std::trunc(asDouble) != asDouble) Fail(key, "expected a whole number");
        // As a double this literal is 2^63, one more than int64_t can hold, so equality must
        // saturate too: casting it would be undefined. The lower bound, -2^63, is exact and fits,
        // hence the strict comparison there.
        if (asDouble >= 9223372036854775807.0) {
            beyond = true;
            whole = max;
        } else if (asDouble < -9223372036854775808.0) {
            beyond = true;
            whole = min;
        } else {
            whole = static_cast<int64_t>(asDouble);
        }
        break;
    default: Fail(key, std::string("expected a number, found ") + std::string(qv::Json::TypeName(value.GetType())));
    }
    // Narrows to the caller's range: 3e9 read into an int32_t becomes 2147483647. With the int64_t
    // limits neither line changes anything.
    if (whole > max) beyond = true, whole = max;
    if (whole < min) beyond = true, whole = min;
    if (beyond) qv::Log::Warning("saved member {} is beyond its range; read as {}", key, whole);
    return whole;
}

}  // namespace

// Returns the reference it was given, so the result lives only as long as `json`.
const qv::Json& RequireObject(const qv::Json& json, std::string_view what) {
    if (!json.IsObject()) Fail(what, std::string("expected an object, found ") + std::string(qv::Json::TypeName(json.GetType())));
    return json;
}

void Read(const qv::Json& object, std::string_view key, bool& out) {
    const qv::Json* value = object.Find(key);
    if (!value) return;
    if (!value->IsBool()) Fail(key, "expected true or false");
    out = value->AsBool();
}

void Read(const qv::Json& object, std::string_view key, int32_t& out) {
    if (const qv::Json* value = object.Find(key))
        out = static_cast<int32_t>(ReadWhole(*value, key, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Read(const qv::Json& object, std::string_view key, int64_t& out) {
    if (const qv::Json* value = object.Find(key))
        out = ReadWhole(*value, key, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

void Read(const qv::Json& object, std::string_view key, float& out) {
    const qv::Json* value = object.Find(key);
    if (!value) return;
    if (!value->IsNumber()) Fail(key, "expected a number");
    const double number = value->AsDouble();
    // Tested before the cast, because converting a double beyond float's range is undefined; 1e39
    // throws here.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) Fail(key, "number is too large for a float");
    out = static_cast<float>(number);
}

void Read(const qv::Json& object, std::string_view key, std::string& out) {
    const qv::Json* value = object.Find(key);
    if (!value) return;
    if (!value->IsString()) Fail(key, "expected a text");
    out = value->AsString();
}

int32_t ReadEnumNumber(const qv::Json& value, std::string_view key, int32_t count) {
    if (!value.IsInt()) Fail(key, "expected an integer");
    // Any form other than Type::Int becomes -1 and so fails the range test. Nothing saturates,
    // since a clamped number would silently pick a different member.
    const int64_t number = value.GetType() == qv::Json::Type::Int ? value.AsInt() : -1;
    if (number < 0 || number >= count)
        Fail(key, "value " + std::to_string(number) + " is outside 0.." + std::to_string(count - 1));
    return static_cast<int32_t>(number);
}

qv::Json Float(float value) { return qv::ToJson(value); }

void RequireUtf8(std::string_view text, std::string_view what) {
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) throw std::invalid_argument(std::string(what) + ": text is not UTF-8");
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2 to 4. For C3
        // A9, 3 shifted by 6 and joined with 0x29 gives U+00E9.
        uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) throw std::invalid_argument(std::string(what) + ": text is not UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        // Rejects code points spelt with more bytes than they need, such as C0 80 for 0; the next
        // test rejects surrogates and values past U+10FFFF.
        const bool overlong = (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            throw std::invalid_argument(std::string(what) + ": text is not UTF-8");
        i += length;
    }
}

}  // namespace Game::SaveJson
