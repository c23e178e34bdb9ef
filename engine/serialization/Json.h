#pragma once
// A JSON value: null, true/false, a 64-bit integer, a double, UTF-8 text, an array or an object.
// Objects keep their members in insertion order, so what is written reads in the order it was built.
//
//     qv::Json level = qv::Json::Parse(R"({"name": "Meadow", "gates": [1, 2]})", "levels.json");
//     level["name"].AsString();            // "Meadow"
//     level["coins"] = 12;                 // adds a member
//     std::string text = level.Dump(2);    // indented by two spaces; Dump() is one line
//
// Integers that fit in 64 bits stay integers (no loss beyond 2^53); other numbers are doubles.
// The As... accessors throw JsonError when the value has another type; nothing is converted silently
// except an integer read as a double.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

/// A malformed text, or a value of the wrong type. The message names the source when one was given.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    // Unsigned holds only integers above the int64 range; every other integer is Int.
    enum class Type { Null, Bool, Int, Unsigned, Double, String, Array, Object };
    using ArrayType = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using ObjectType = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
    Json(I value) : _value(static_cast<int64_t>(value)) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(int64_t)) {
            if (value > static_cast<uint64_t>(INT64_MAX)) _value = static_cast<uint64_t>(value);
        }
    }
    Json(double value) : _value(value) {}
    Json(float value) : _value(static_cast<double>(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(std::string_view value) : _value(std::string(value)) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(ArrayType value) : _value(std::move(value)) {}
    Json(ObjectType value) : _value(std::move(value)) {}

    static Json Object() { return Json(ObjectType{}); }
    static Json Array() { return Json(ArrayType{}); }

    /// Parses one JSON document. `source` (a file name) prefixes error messages.
    static Json Parse(std::string_view text, std::string_view source = {});
    /// One line when indent < 0; otherwise pretty, with that many spaces a level. Throws on text that is not UTF-8.
    std::string Dump(int indent = -1) const;

    Type GetType() const { return static_cast<Type>(_value.index()); }
    static std::string_view TypeName(Type type);
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    /// Any integer, Int or Unsigned.
    bool IsInt() const { return GetType() == Type::Int || GetType() == Type::Unsigned; }
    bool IsNumber() const { return IsInt() || GetType() == Type::Double; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }

    bool AsBool() const;
    /// Throws for an integer above the int64 range.
    int64_t AsInt() const;
    /// Throws for a negative integer.
    uint64_t AsUnsigned() const;
    /// An integer reads as the nearest double.
    double AsDouble() const;
    const std::string& AsString() const;
    const ArrayType& AsArray() const;
    ArrayType& AsArray();
    const ObjectType& AsObject() const;
    ObjectType& AsObject();

    /// The member named `key`, or null when there is none or this is not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member named `key`, added as null when missing; a null value becomes an empty object first.
    Json& operator[](std::string_view key);
    /// Throws when `index` is out of range or this is not an array.
    const Json& At(size_t index) const;
    /// Appends to an array; a null value becomes an empty array first.
    void Push(Json value);
    /// Elements of an array or members of an object; 0 otherwise.
    size_t Size() const;

    friend bool operator==(const Json& a, const Json& b) { return a._value == b._value; }

private:
    [[noreturn]] void TypeMismatch(Type wanted) const;

    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, ArrayType, ObjectType> _value;
};

}  // namespace qv
