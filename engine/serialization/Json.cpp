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
    if (!what.empty() && what.front() == '[') {
        auto end = what.find("] ");
        if (end != std::string_view::npos) return what.substr(end + 2);
    }
    return what;
}

Json FromOrdered(const Ordered& value) {
    switch (value.type()) {
        case Ordered::value_t::null: return Json();
        case Ordered::value_t::boolean: return Json(value.get<bool>());
        case Ordered::value_t::number_integer: return Json(value.get<int64_t>());
        case Ordered::value_t::number_unsigned: return Json(value.get<uint64_t>());
        case Ordered::value_t::number_float: return Json(value.get<double>());
        case Ordered::value_t::string: return Json(value.get_ref<const std::string&>());
        case Ordered::value_t::array: {
            Json::ArrayType items;
            items.reserve(value.size());
            for (const auto& item : value) items.push_back(FromOrdered(item));
            return Json(std::move(items));
        }
        case Ordered::value_t::object: {
            Json::ObjectType members;
            members.reserve(value.size());
            for (const auto& [key, item] : value.items()) members.emplace_back(key, FromOrdered(item));
            return Json(std::move(members));
        }
        case Ordered::value_t::binary:
        case Ordered::value_t::discarded: break;
    }
    throw JsonError("unsupported JSON value");
}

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
    try {
        return FromOrdered(Ordered::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(Prefixed(source, WithoutExceptionTag(e.what())));
    }
}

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
    if (GetType() == Type::Unsigned)
        throw JsonError(fmt::format("{} is beyond the range of a signed 64-bit integer", std::get<uint64_t>(_value)));
    if (!IsInt()) TypeMismatch(Type::Int);
    return std::get<int64_t>(_value);
}

uint64_t Json::AsUnsigned() const {
    if (GetType() == Type::Unsigned) return std::get<uint64_t>(_value);
    int64_t value = AsInt();
    if (value < 0) throw JsonError(fmt::format("{} is negative where an unsigned integer was expected", value));
    return static_cast<uint64_t>(value);
}

double Json::AsDouble() const {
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
    for (const auto& [name, value] : std::get<ObjectType>(_value))
        if (name == key) return &value;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(static_cast<const Json*>(this)->Find(key));
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) _value = ObjectType{};
    if (auto* found = Find(key)) return *found;
    auto& members = AsObject();
    members.emplace_back(std::string(key), Json());
    return members.back().second;
}

const Json& Json::At(size_t index) const {
    const auto& items = AsArray();
    if (index >= items.size())
        throw JsonError(fmt::format("index {} is out of range for an array of {}", index, items.size()));
    return items[index];
}

void Json::Push(Json value) {
    if (IsNull()) _value = ArrayType{};
    AsArray().push_back(std::move(value));
}

size_t Json::Size() const {
    if (IsArray()) return std::get<ArrayType>(_value).size();
    if (IsObject()) return std::get<ObjectType>(_value).size();
    return 0;
}

}  // namespace qv
