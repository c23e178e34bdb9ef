#pragma once
// Records: plain structs that list their fields once. That one list reads, writes and checks them.
//
//     QV_ENUM(GateKind, Add, Multiply, Evolve);          // names listed once: "Add" <-> GateKind::Add
//
//     struct Gate {
//         GateKind kind = GateKind::Add;
//         float offset = 0;                              // metres from the track's middle
//         std::optional<std::string> label;
//         QV_FIELDS(Gate, kind, offset, label);
//     };
//     struct Level {
//         std::vector<Gate> gates;
//         std::map<std::string, int64_t> rewards;
//         QV_FIELDS(Level, gates, rewards);
//     };
//
//     Level level = qv::ReadRecordFile<Level>(path);      // throws RecordError naming file and field
//     std::string text = qv::ToJson(level).Dump(2);
//
// Reading: a missing key keeps the field's default (so a save written before a field existed still reads);
// an unknown key, a wrong type, an integer out of its type's range or an unknown enumeration name is an
// error such as `levels.json: levels[3].gates[0].offset: expected a number, found a string`.
// An optional reads null as empty and is left out on writing when empty.
// Writing: keys in field order, so saves stay readable by every later version. Floats are written in their
// shortest exact form (0.1f is 0.1), and a non-finite number is an error: JSON cannot hold it.
//
// Rules beyond types: a record with a `void Check(qv::RecordReader& reader) const` member has it called after
// it is read, and reports a broken rule with the same naming:
//
//     void Check(qv::RecordReader& reader) const {
//         reader.Require(capacity >= 1, "capacity", "must be at least 1");   // gates[2].capacity: must be ...
//     }
//
// Supported fields: bool, integers, float, double, std::string, enumerations (QV_ENUM, or any enum with an
// EnumNames(E) function found by lookup), records, std::vector, std::map<std::string, T>, std::optional, Json,
// GLM vectors and quaternions as arrays of numbers ([x, y, z] and, for a quaternion, [x, y, z, w]), and any
// type that stands for a name (`std::string ToRecordText() const` and `void FromRecordText(std::string)`),
// read and written as that text; an exception from FromRecordText is reported with the field's path.
#include "engine/serialization/Json.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// --- field and name lists ---------------------------------------------------------------------------------
#define QV_DETAIL_PARENS ()
#define QV_DETAIL_EXPAND(...) QV_DETAIL_EXPAND4(QV_DETAIL_EXPAND4(QV_DETAIL_EXPAND4(QV_DETAIL_EXPAND4(__VA_ARGS__))))
#define QV_DETAIL_EXPAND4(...) QV_DETAIL_EXPAND3(QV_DETAIL_EXPAND3(QV_DETAIL_EXPAND3(QV_DETAIL_EXPAND3(__VA_ARGS__))))
#define QV_DETAIL_EXPAND3(...) QV_DETAIL_EXPAND2(QV_DETAIL_EXPAND2(QV_DETAIL_EXPAND2(QV_DETAIL_EXPAND2(__VA_ARGS__))))
#define QV_DETAIL_EXPAND2(...) QV_DETAIL_EXPAND1(QV_DETAIL_EXPAND1(QV_DETAIL_EXPAND1(QV_DETAIL_EXPAND1(__VA_ARGS__))))
#define QV_DETAIL_EXPAND1(...) __VA_ARGS__
#define QV_DETAIL_FOR_EACH(macro, ...) __VA_OPT__(QV_DETAIL_EXPAND(QV_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define QV_DETAIL_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(QV_DETAIL_FOR_EACH_AGAIN QV_DETAIL_PARENS(macro, __VA_ARGS__))
#define QV_DETAIL_FOR_EACH_AGAIN() QV_DETAIL_FOR_EACH_STEP
#define QV_DETAIL_FIELD(name) visitor(#name, name);
#define QV_DETAIL_NAME(name) #name,

/// Inside a struct: lists its fields, in the order they are written. Up to 256 fields.
#define QV_FIELDS(Type, ...)                                                                  \
    template <class QvVisitor>                                                                \
    void Fields(QvVisitor& visitor) {                                                         \
        QV_DETAIL_FOR_EACH(QV_DETAIL_FIELD, __VA_ARGS__)                                      \
    }                                                                                         \
    template <class QvVisitor>                                                                \
    void Fields(QvVisitor& visitor) const {                                                   \
        QV_DETAIL_FOR_EACH(QV_DETAIL_FIELD, __VA_ARGS__)                                      \
    }                                                                                         \
    static constexpr std::string_view kRecordName = #Type

/// At namespace scope: an enum class whose values are 0, 1, 2... in order, with their names.
#define QV_ENUM(Name, ...)                                                                    \
    enum class Name { __VA_ARGS__ };                                                          \
    inline std::span<const std::string_view> EnumNames(Name) {                                \
        static constexpr std::string_view names[] = {QV_DETAIL_FOR_EACH(QV_DETAIL_NAME, __VA_ARGS__)}; \
        return names;                                                                         \
    }

namespace qv {

/// A record that does not match its fields. The message names the file (when known) and the field's path.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};
}  // namespace detail

template <class T>
concept RecordType = requires(T& record, detail::FieldProbe& probe) { record.Fields(probe); };

class RecordReader;
template <class T>
concept CheckedRecord = requires(const T& record, RecordReader& reader) { record.Check(reader); };

/// A field written as one text, such as a template named by its builder's name.
template <class T>
concept TextField = requires(T& field, const T& constField, std::string text) {
    { constField.ToRecordText() } -> std::convertible_to<std::string>;
    field.FromRecordText(text);
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

/// The name of an enumeration value; throws RecordError for a value with no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    auto names = EnumNames(E{});
    auto index = static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(value);
    if (index >= names.size()) throw RecordError("enumeration value " + std::to_string(index) + " has no name");
    return names[index];
}

/// The value named `name` exactly, or empty.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    auto names = EnumNames(E{});
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

/// "A, B or C": the names, for messages.
std::string JoinEnumNames(std::span<const std::string_view> names);

/// The value named `name`; throws RecordError "unknown NAME 'x' (expected A, B or C)".
template <NamedEnum E>
E ParseEnum(std::string_view name, std::string_view what = "name") {
    if (auto value = EnumFromName<E>(name)) return *value;
    throw RecordError("unknown " + std::string(what) + " '" + std::string(name) + "' (expected " +
                      JoinEnumNames(EnumNames(E{})) + ")");
}

/// Reads a Json tree into records, keeping the path of the value being read for its messages.
class RecordReader {
public:
    explicit RecordReader(std::string_view source = {}) : _source(source) {}

    template <class T>
    void Read(const Json& json, T& out);

    [[noreturn]] void Fail(std::string_view message) const;
    /// For a record's Check: fails with `field: rule` below the record's path unless `holds`.
    void Require(bool holds, std::string_view field, std::string_view rule);
    const std::string& Path() const { return _path; }

private:
    template <class T>
    void ReadRecord(const Json& json, T& out);
    template <class T>
    void FailOnUnknownKey(const Json& json, const T& out);
    void ReadInteger(const Json& json, int64_t min, uint64_t max, bool isSigned, void* out, size_t size);
    double ReadNumber(const Json& json);
    void EnterField(std::string_view name);
    void EnterIndex(size_t index);
    void Leave(size_t length) { _path.resize(length); }
    void ExpectType(const Json& json, Json::Type type);

    std::string _source;
    std::string _path;
};

/// Writes records into a Json tree.
class RecordWriter {
public:
    template <class T>
    Json Write(const T& value);

private:
    Json WriteFloat(double value, bool single);
    std::string _path;
};

template <class T>
void ReadJson(const Json& json, T& out, std::string_view source = {}) {
    RecordReader reader(source);
    reader.Read(json, out);
}

template <class T>
T FromJson(const Json& json, std::string_view source = {}) {
    T value{};
    ReadJson(json, value, source);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return RecordWriter().Write(value);
}

/// The whole file as text; throws RecordError naming the file when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);
/// Writes beside the file and renames over it, so a crash leaves the old file or the new one, never half.
void WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text);

/// Parses and reads a record file; every error names the file.
template <class T>
T ReadRecordFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    Json json;
    try {
        json = Json::Parse(ReadTextFile(path), name);
    } catch (const JsonError& e) {
        throw RecordError(e.what());
    }
    return FromJson<T>(json, name);
}

/// Writes a record as indented JSON, atomically.
template <class T>
void WriteRecordFile(const std::filesystem::path& path, const T& value) {
    WriteTextFileAtomically(path, ToJson(value).Dump(2) + "\n");
}

// --- implementation -------------------------------------------------------------------------------------

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class T, class C, class A>
struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, T, Q>> : std::true_type {};
template <class T>
struct IsGlmQuat : std::false_type {};
template <class T, glm::qualifier Q>
struct IsGlmQuat<glm::qua<T, Q>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;
}  // namespace detail

template <class T>
void RecordReader::Read(const Json& json, T& out) {
    if constexpr (std::is_same_v<T, Json>) {
        out = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        ExpectType(json, Json::Type::Bool);
        out = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, static_cast<int64_t>(std::numeric_limits<T>::min()),
                    static_cast<uint64_t>(std::numeric_limits<T>::max()), std::is_signed_v<T>, &out, sizeof(T));
    } else if constexpr (std::is_floating_point_v<T>) {
        double value = ReadNumber(json);
        if constexpr (std::is_same_v<T, float>) {
            if (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max())
                Fail("number is too large for a float");
        }
        out = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ExpectType(json, Json::Type::String);
        out = json.AsString();
    } else if constexpr (NamedEnum<T>) {
        ExpectType(json, Json::Type::String);
        auto value = EnumFromName<T>(json.AsString());
        if (!value) Fail("unknown name '" + json.AsString() + "' (expected " + JoinEnumNames(EnumNames(T{})) + ")");
        out = *value;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.IsNull()) {
            out.reset();
        } else {
            typename T::value_type value{};
            Read(json, value);
            out = std::move(value);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        ExpectType(json, Json::Type::Array);
        const auto& items = json.AsArray();
        out.clear();
        out.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            size_t length = _path.size();
            EnterIndex(i);
            typename T::value_type value{};
            Read(items[i], value);
            out.push_back(std::move(value));
            Leave(length);
        }
    } else if constexpr (detail::IsTextMap<T>::value) {
        ExpectType(json, Json::Type::Object);
        out.clear();
        for (const auto& [key, item] : json.AsObject()) {
            size_t length = _path.size();
            EnterField(key);
            typename T::mapped_type value{};
            Read(item, value);
            out.insert_or_assign(key, std::move(value));
            Leave(length);
        }
    } else if constexpr (TextField<T>) {
        ExpectType(json, Json::Type::String);
        try {
            out.FromRecordText(json.AsString());
        } catch (const std::exception& e) {
            Fail(e.what());  // adds the field's path
        }
    } else if constexpr (detail::IsGlmVector<T>::value || detail::IsGlmQuat<T>::value) {
        ExpectType(json, Json::Type::Array);
        const auto& items = json.AsArray();
        constexpr size_t count = detail::IsGlmQuat<T>::value ? 4 : static_cast<size_t>(T::length());
        if (items.size() != count) Fail("expected " + std::to_string(count) + " numbers, found " + std::to_string(items.size()));
        auto component = [&](size_t i, auto& value) {
            size_t length = _path.size();
            EnterIndex(i);
            Read(items[i], value);
            Leave(length);
        };
        if constexpr (detail::IsGlmQuat<T>::value) {
            component(0, out.x), component(1, out.y), component(2, out.z), component(3, out.w);
        } else {
            for (size_t i = 0; i < count; ++i) component(i, out[static_cast<glm::length_t>(i)]);
        }
    } else if constexpr (RecordType<T>) {
        ReadRecord(json, out);
    } else {
        static_assert(detail::kUnsupported<T>, "this type cannot be a record field");
    }
}

template <class T>
void RecordReader::ReadRecord(const Json& json, T& out) {
    ExpectType(json, Json::Type::Object);
    size_t known = 0;
    auto readField = [&](std::string_view name, auto& field) {
        if (const Json* value = json.Find(name)) {
            ++known;
            size_t length = _path.size();
            EnterField(name);
            Read(*value, field);
            Leave(length);
        }
    };
    out.Fields(readField);
    if (known != json.Size()) FailOnUnknownKey(json, out);
    if constexpr (CheckedRecord<T>) static_cast<const T&>(out).Check(*this);
}

template <class T>
void RecordReader::FailOnUnknownKey(const Json& json, const T& out) {
    for (const auto& [key, value] : json.AsObject()) {
        bool found = false;
        auto match = [&](std::string_view name, const auto&) { found = found || name == key; };
        out.Fields(match);
        if (!found) {
            EnterField(key);
            Fail("unknown key");
        }
    }
}

template <class T>
Json RecordWriter::Write(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return WriteFloat(static_cast<double>(value), std::is_same_v<T, float>);
    } else if constexpr (NamedEnum<T>) {
        return Json(EnumName(value));
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? Write(*value) : Json();
    } else if constexpr (detail::IsVector<T>::value) {
        Json::ArrayType items;
        items.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            size_t length = _path.size();
            _path += "[" + std::to_string(i) + "]";
            items.push_back(Write(value[i]));
            _path.resize(length);
        }
        return Json(std::move(items));
    } else if constexpr (detail::IsTextMap<T>::value) {
        Json::ObjectType members;
        for (const auto& [key, item] : value) {
            size_t length = _path.size();
            _path += (_path.empty() ? "" : ".") + key;
            members.emplace_back(key, Write(item));
            _path.resize(length);
        }
        return Json(std::move(members));
    } else if constexpr (TextField<T>) {
        return Json(std::string(value.ToRecordText()));
    } else if constexpr (detail::IsGlmVector<T>::value) {
        Json::ArrayType items;
        for (glm::length_t i = 0; i < T::length(); ++i) items.push_back(Write(value[i]));
        return Json(std::move(items));
    } else if constexpr (detail::IsGlmQuat<T>::value) {
        return Json(Json::ArrayType{Write(value.x), Write(value.y), Write(value.z), Write(value.w)});
    } else if constexpr (RecordType<T>) {
        Json::ObjectType members;
        auto writeField = [&](std::string_view name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (detail::IsOptional<Field>::value) {
                if (!field) return;
            }
            size_t length = _path.size();
            _path += (_path.empty() ? "" : ".") + std::string(name);
            members.emplace_back(std::string(name), Write(field));
            _path.resize(length);
        };
        value.Fields(writeField);
        return Json(std::move(members));
    } else {
        static_assert(detail::kUnsupported<T>, "this type cannot be a record field");
    }
}

}  // namespace qv
