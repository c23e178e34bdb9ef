/*
 * Reads and writes Json values through the nlohmann library and implements checked access to them.
 * Parse feeds the library's parser events to TreeBuilder, which places each value in the innermost
 * open container; Dump copies the tree into an ordered library value and prints that. Library
 * exceptions leave Parse and Dump as JsonError. The accessors test the type and then read the
 * variant; GetType casts its index, so the enum and the alternatives must keep the same order.
 */
#include "engine/serialization/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qv {
namespace {

using Ordered = nlohmann::ordered_json;

std::string Prefixed(std::string_view source, std::string_view message) {
    if (source.empty()) return std::string(message);
    return fmt::format("{}: {}", source, message);
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the player-facing part follows it.
std::string_view WithoutExceptionTag(std::string_view what) {
    // The result is a view into the exception's text, so callers copy it before the exception
    // ends.
    if (!what.empty() && what.front() == '[') {
        auto end = what.find("] ");
        if (end != std::string_view::npos) return what.substr(end + 2);
    }
    return what;
}

// Builds a Json tree straight from the parser's events. Unlike the library's own tree it refuses a key given
// twice in one object, which in a hand-written file is a mistake that would silently drop a value.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(std::string_view source) : _source(source) {}

    Json TakeRoot() { return std::move(_root); }
    const std::string& Error() const { return _error; }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(Json(value)); }
    // The parser sends negative integers here and the rest to number_unsigned. The Json
    // constructor turns those up to INT64_MAX into Int, so 5 becomes Int and 9223372036854775808
    // stays Unsigned.
    bool number_integer(number_integer_t value) override { return Add(Json(static_cast<int64_t>(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Json(static_cast<uint64_t>(value))); }
    bool number_float(number_float_t value, const string_t&) override { return Add(Json(static_cast<double>(value))); }
    bool string(string_t& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON text"); }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool key(string_t& name) override {
        if (_open.back()->Find(name)) return Fail(fmt::format("{}: duplicate key", PathWith(name)));
        _key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        return Fail(std::string(WithoutExceptionTag(e.what())));
    }

private:
    // Builds the path for an error: steps "a" and "[0]" with key "b" give "a[0].b". Index steps
    // join without a dot.
    std::string PathWith(std::string_view key) const {
        std::string path;
        for (size_t i = 0; i < _steps.size(); ++i) {
            if (_steps[i].empty() || _steps[i][0] != '[') path += path.empty() ? "" : ".";
            path += _steps[i];
        }
        if (!path.empty()) path += ".";
        return path + std::string(key);
    }
    // Returns false, which as an event's result stops the parse; Parse then reads the stored
    // message.
    bool Fail(std::string message) {
        _error = Prefixed(_source, message);
        return false;
    }
    // Places a value in the innermost open array or object (or as the root) and returns where it went.
    Json* Place(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_open.back();
        if (parent.IsArray()) {
            // The size before the push is the index the new element gets.
            _steps.push_back(fmt::format("[{}]", parent.Size()));
            parent.Push(std::move(value));
            return &parent.AsArray().back();
        }
        // Copied into the path before the lines below move the key into the member.
        _steps.push_back(_key);
        auto& members = parent.AsObject();
        members.emplace_back(std::move(_key), std::move(value));
        return &members.back().second;
    }
    // A plain value leaves no step behind, while Open keeps its step until Close.
    bool Add(Json value) {
        bool nested = !_open.empty();
        Place(std::move(value));
        if (nested) _steps.pop_back();
        return true;
    }
    bool Open(Json container) {
        // Only the root adds no step in Place, so this flag tells Close whether there is one to
        // remove.
        bool nested = !_open.empty();
        _open.push_back(Place(std::move(container)));
        _nested.push_back(nested);
        return true;
    }
    bool Close() {
        _open.pop_back();
        if (_nested.back()) _steps.pop_back();
        _nested.pop_back();
        return true;
    }

    std::string _source;
    Json _root;
    std::vector<Json*> _open;  // stable: a container is not moved while it is open
    std::vector<bool> _nested;
    std::vector<std::string> _steps;  // path of the innermost open container
    std::string _key;
    std::string _error;
};

// The ordered library type keeps member order, where the plain one would sort by key. If a key was
// added twice through AsObject, the last value wins at the first position.
Ordered ToOrdered(const Json& value) {
    switch (value.GetType()) {
        case Json::Type::Null: return nullptr;
        case Json::Type::Bool: return value.AsBool();
        case Json::Type::Int: return value.AsInt();
        case Json::Type::Unsigned: return value.AsUnsigned();
        case Json::Type::Double: return value.AsDouble();
        case Json::Type::String: return value.AsString();
        case Json::Type::Array: {
            Ordered items = Ordered::array();
            for (const auto& item : value.AsArray()) items.push_back(ToOrdered(item));
            return items;
        }
        case Json::Type::Object: {
            Ordered members = Ordered::object();
            for (const auto& [key, item] : value.AsObject()) members[key] = ToOrdered(item);
            return members;
        }
    }
    return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view source) {
    TreeBuilder builder(source);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(Prefixed(source, WithoutExceptionTag(e.what())));
    }
    // A refused event such as a duplicate key ends here as false, with the text that Fail stored,
    // already prefixed with the source.
    if (!parsed) throw JsonError(builder.Error().empty() ? Prefixed(source, "malformed JSON") : builder.Error());
    return builder.TakeRoot();
}

// Invalid UTF-8 makes the library throw, which is turned into a JsonError here; NaN and infinity
// are written as null.
std::string Json::Dump(int indent) const {
    try {
        return ToOrdered(*this).dump(indent);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(std::string(WithoutExceptionTag(e.what())));
    }
}

std::string_view Json::TypeName(Type type) {
    switch (type) {
        case Type::Null: return "null";
        case Type::Bool: return "a boolean";
        // Both read the same in messages, since the split is only one of storage.
        case Type::Int:
        case Type::Unsigned: return "an integer";
        case Type::Double: return "a number";
        case Type::String: return "a string";
        case Type::Array: return "an array";
        case Type::Object: return "an object";
    }
    return "?";
}

void Json::TypeMismatch(Type wanted) const {
    throw JsonError(fmt::format("expected {}, found {}", TypeName(wanted), TypeName(GetType())));
}

bool Json::AsBool() const {
    if (!IsBool()) TypeMismatch(Type::Bool);
    return std::get<bool>(_value);
}

int64_t Json::AsInt() const {
    // Tested first because IsInt also accepts Unsigned, and reading that as int64_t would throw
    // the variant's own exception.
    if (GetType() == Type::Unsigned)
        throw JsonError(fmt::format("{} is beyond the range of a signed 64-bit integer", std::get<uint64_t>(_value)));
    if (!IsInt()) TypeMismatch(Type::Int);
    return std::get<int64_t>(_value);
}

uint64_t Json::AsUnsigned() const {
    if (GetType() == Type::Unsigned) return std::get<uint64_t>(_value);
    // Goes through AsInt, so a string or a double fails with that method's message.
    int64_t value = AsInt();
    if (value < 0) throw JsonError(fmt::format("{} is negative where an unsigned integer was expected", value));
    return static_cast<uint64_t>(value);
}

double Json::AsDouble() const {
    // Integers beyond 2^53 may lose their low digits here.
    if (GetType() == Type::Int) return static_cast<double>(std::get<int64_t>(_value));
    if (GetType() == Type::Unsigned) return static_cast<double>(std::get<uint64_t>(_value));
    if (GetType() != Type::Double) TypeMismatch(Type::Double);
    return std::get<double>(_value);
}

const std::string& Json::AsString() const {
    if (!IsString()) TypeMismatch(Type::String);
    return std::get<std::string>(_value);
}

const Json::ArrayType& Json::AsArray() const {
    if (!IsArray()) TypeMismatch(Type::Array);
    return std::get<ArrayType>(_value);
}

Json::ArrayType& Json::AsArray() {
    if (!IsArray()) TypeMismatch(Type::Array);
    return std::get<ArrayType>(_value);
}

const Json::ObjectType& Json::AsObject() const {
    if (!IsObject()) TypeMismatch(Type::Object);
    return std::get<ObjectType>(_value);
}

Json::ObjectType& Json::AsObject() {
    if (!IsObject()) TypeMismatch(Type::Object);
    return std::get<ObjectType>(_value);
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    // A linear search that returns the first match, so the cost grows with the number of members.
    for (const auto& [name, value] : std::get<ObjectType>(_value))
        if (name == key) return &value;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    // The cast is valid because this overload runs only on a non-const value.
    return const_cast<Json*>(static_cast<const Json*>(this)->Find(key));
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) _value = ObjectType{};
    if (auto* found = Find(key)) return *found;
    // Throws for anything but an object, since Find also gives null for an array or a number.
    auto& members = AsObject();
    // Adding a member can move the others, so do not keep a reference from an earlier call across
    // this one.
    members.emplace_back(std::string(key), Json());
    return members.back().second;
}

const Json& Json::At(size_t index) const {
    const auto& items = AsArray();
    if (index >= items.size())
        throw JsonError(fmt::format("index {} is out of range for an array of {}", index, items.size()));
    return items[index];
}

// The parameter is a separate value, so an array can be given a copy of one of its own elements
// even if it must grow.
void Json::Push(Json value) {
    if (IsNull()) _value = ArrayType{};
    AsArray().push_back(std::move(value));
}

// A string gives 0, not its length.
size_t Json::Size() const {
    if (IsArray()) return std::get<ArrayType>(_value).size();
    if (IsObject()) return std::get<ObjectType>(_value).size();
    return 0;
}

}  // namespace qv
