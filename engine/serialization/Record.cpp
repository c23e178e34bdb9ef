/*
 * Does the type-independent work behind reading and writing records as JSON: type and range
 * checks, error text, number formatting and whole-file access. The templates in the header walk
 * the fields and call in here for single values. While reading, _path grows on the way into a
 * field or element and is cut back to its earlier length afterwards, so an error raised in between
 * names the value at fault. Failures are thrown as RecordError.
 */
#include "engine/serialization/Record.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace qv {

std::string JoinEnumNames(std::span<const std::string_view> names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) {
        // Two names give "A or B" with no comma; a single name stands alone.
        if (i > 0) joined += i + 1 == names.size() ? " or " : ", ";
        joined += names[i];
    }
    return joined;
}

void RecordReader::Fail(std::string_view message) const {
    std::string text;
    if (!_source.empty()) text += _source + ": ";
    if (!_path.empty()) text += _path + ": ";
    text += message;
    throw RecordError(text);
}

void RecordReader::Require(bool holds, std::string_view field, std::string_view rule) {
    if (holds) return;
    // The path is not cut back afterwards because Fail always throws.
    EnterField(field);
    Fail(rule);
}

void RecordReader::EnterField(std::string_view name) {
    // A field at the root gets no leading dot, so the path grows as "gates", "gates[3]",
    // "gates[3].offset".
    if (!_path.empty()) _path += '.';
    _path += name;
}

void RecordReader::EnterIndex(size_t index) { _path += fmt::format("[{}]", index); }

void RecordReader::ExpectType(const Json& json, Json::Type type) {
    if (json.GetType() != type)
        Fail(fmt::format("expected {}, found {}", Json::TypeName(type), Json::TypeName(json.GetType())));
}

double RecordReader::ReadNumber(const Json& json) {
    if (!json.IsNumber())
        Fail(fmt::format("expected a number, found {}", Json::TypeName(json.GetType())));
    return json.AsDouble();
}

// One body serves every integer width: the value is held in 64 bits, checked against min and max,
// then copied as `size` bytes through the untyped pointer. The size must therefore match the field
// behind out.
void RecordReader::ReadInteger(const Json& json, int64_t min, uint64_t max, bool isSigned, void* out, size_t size) {
    int64_t value = 0;
    auto range = [&] { return fmt::format("an integer from {} to {}", min, max); };
    if (json.GetType() == Json::Type::Unsigned) {
        uint64_t big = json.AsUnsigned();
        if (big > max) Fail(fmt::format("expected {}, found {}", range(), big));
        std::memcpy(out, &big, 8);  // only a 64-bit unsigned field holds it
        return;
    }
    if (json.IsInt()) {
        value = json.AsInt();
    } else if (json.GetType() == Json::Type::Double) {
        // 3.0 and 1e9 are whole numbers written as decimals; 2.5 and 1e30 are not integers we can hold.
        double d = json.AsDouble();
        // NaN fails the first test and infinity the second. The upper bound is exclusive because
        // 2^63 itself does not fit in int64_t, and casting it would be undefined.
        if (d != std::floor(d) || !(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18))
            Fail(fmt::format("expected {}, found {}", range(), json.Dump()));
        value = static_cast<int64_t>(d);
    } else {
        Fail(fmt::format("expected an integer, found {}", Json::TypeName(json.GetType())));
    }
    // The sign is tested before the unsigned comparison, since a negative value would convert to a
    // huge one. For an int8_t (-128 to 127), -5 passes and 200 fails.
    bool inRange = value >= min && (value < 0 || static_cast<uint64_t>(value) <= max);
    if (!inRange) Fail(fmt::format("expected {}, found {}", range(), value));
    // Narrow through the exact width: value is known to fit.
    switch (size) {
        case 1: {
            auto v = isSigned ? static_cast<uint8_t>(static_cast<int8_t>(value)) : static_cast<uint8_t>(value);
            std::memcpy(out, &v, 1);
            break;
        }
        case 2: {
            auto v = isSigned ? static_cast<uint16_t>(static_cast<int16_t>(value)) : static_cast<uint16_t>(value);
            std::memcpy(out, &v, 2);
            break;
        }
        case 4: {
            auto v = isSigned ? static_cast<uint32_t>(static_cast<int32_t>(value)) : static_cast<uint32_t>(value);
            std::memcpy(out, &v, 4);
            break;
        }
        default: std::memcpy(out, &value, 8); break;
    }
}

Json RecordWriter::WriteFloat(double value, bool single) {
    if (!std::isfinite(value))
        throw RecordError(fmt::format("{}{}cannot write {}: JSON holds finite numbers only", _path,
                                      _path.empty() ? "" : ": ", value));
    if (!single) return Json(value);
    // The shortest text that reads back as the same float: 0.1f is written 0.1, not 0.10000000149011612.
    return Json(std::stod(fmt::format("{}", static_cast<float>(value))));
}

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecordError(fmt::format("{}: cannot open: {}", path.string(), std::strerror(errno)));
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so the result is an empty string and
    // no error.
    text << in.rdbuf();
    if (in.bad()) throw RecordError(fmt::format("{}: cannot read", path.string()));
    return text.str();
}

void WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text) {
    auto temporary = path;
    // Appends to the name without a separator: save.json becomes save.json.tmp in the same
    // directory.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw RecordError(fmt::format("{}: cannot write: {}", temporary.string(), std::strerror(errno)));
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes buffered bytes out now, so that the test below also sees a write that fails late.
        // The scope then closes the file before it is renamed.
        out.flush();
        if (!out) throw RecordError(fmt::format("{}: cannot write", temporary.string()));
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) throw RecordError(fmt::format("{}: cannot replace: {}", path.string(), error.message()));
}

}  // namespace qv
