/*
 * Turns gate material names into linear colours and repaints mesh vertices with them. Material
 * finds a hex string by name and hands it to Parse, which decodes sRGB to linear; ToSrgb goes the
 * other way. Recolor swaps one linear colour for another in a copy of a mesh, and shares that copy
 * between callers through a cache.
 */
#include "game/gameplay/gates/GateColors.h"

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Game::GateColors {
namespace {

// The standard sRGB curve, with a straight segment near black: 0.5 becomes about 0.214. FromLinear
// is its inverse.
float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float FromLinear(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; }

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

qv::Vec4 Parse(std::string_view text) {
    if (text.empty()) return qv::Vec4(0);
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        throw std::invalid_argument("gate colour \"" + std::string(text) + "\": expected #rrggbb");
    float channels[4] = {0, 0, 0, 1};
    // Seven characters fill three channels and leave alpha at 1; nine fill alpha too. In "#ff8a1f"
    // the green pair 8a is 8 * 16 + 10 = 138, or about 0.54 before conversion to linear.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = Hex(text[1 + 2 * i]), lo = Hex(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("gate colour \"" + std::string(text) + "\": not a hex digit");
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Alpha is a plain fraction and does not go through the curve.
    return {ToLinear(channels[0]), ToLinear(channels[1]), ToLinear(channels[2]), channels[3]};
}

qv::Vec4 Material(std::string_view name) {
    if (name.empty()) return qv::Vec4(0);
    // The gate palette: saturated toy colours that read against the pale track and the hazy city.
    static const std::map<std::string, std::string, std::less<>> palette = {
        {"orange", "#ff8a1f"}, {"blue", "#2f9bff"}, {"green", "#34d16a"},
        {"purple", "#a86bff"}, {"red", "#ff4d5e"},  {"yellow", "#ffcf2e"},
    };
    static const std::map<std::string, std::string, std::less<>> evo = {
        {"evo_up_arrow", "#36e070"},     {"evo_up_field", "#8affb4"},     {"evo_down_arrow", "#ff4d5e"},
        {"evo_down_field", "#ff9aa4"},   {"evo_charge_arrow", "#3aa8ff"}, {"evo_charge_field", "#9ad8ff"},
    };
    if (auto found = evo.find(name); found != evo.end()) return Parse(found->second);
    for (std::string_view part : {std::string_view("gate_arc_"), std::string_view("gate_track_"), std::string_view("gate_text_")}) {
        if (name.substr(0, part.size()) != part) continue;
        auto color = palette.find(name.substr(part.size()));
        // A known prefix with an unknown colour ends in the same exception as an unknown name.
        if (color == palette.end()) break;
        const qv::Vec4 base = Parse(color->second);
        if (part == "gate_arc_") return base;
        // The field is a paler wash of the arch; the counter's type a light tint that stays readable.
        const float towardsWhite = part == "gate_track_" ? 0.35f : 0.8f;
        // The blend happens in linear space: a channel of 0.2 becomes 0.48 for a track and 0.84
        // for text.
        return qv::Vec4(glm::mix(qv::Vec3(base), qv::Vec3(1), towardsWhite), 1);
    }
    throw std::invalid_argument("no gate material named \"" + std::string(name) + "\"");
}

qv::Vec4 ToSrgb(qv::Vec4 c) { return {FromLinear(c.r), FromLinear(c.g), FromLinear(c.b), c.a}; }

// Returns the mesh itself when it is null or has no vertex colours. Otherwise the source stays
// untouched, since other renderers may share it.
qv::MeshPtr Recolor(const qv::MeshPtr& mesh, qv::Vec4 from, qv::Vec4 to) {
    if (!mesh || mesh->colors.empty()) return mesh;
    using Key = std::tuple<const qv::MeshData*, float, float, float, float, float, float>;
    // Weak pointers let a painted copy be freed once no renderer uses it; the next request then
    // builds it again. Alpha is left out of the key because each vertex keeps its own.
    static std::map<Key, std::weak_ptr<const qv::MeshData>> cache;
    const Key key{mesh.get(), from.r, from.g, from.b, to.r, to.g, to.b};
    if (auto found = cache.find(key); found != cache.end())
        if (auto shared = found->second.lock()) return shared;
    auto copy = std::make_shared<qv::MeshData>(*mesh);
    const float fromLength = glm::length(qv::Vec3(from));
    const qv::Vec3 fromDirection = fromLength > 0 ? qv::Vec3(from) / fromLength : qv::Vec3(0);
    for (qv::Vec4& color : copy->colors) {
        const qv::Vec3 c(color);
        const float length = glm::length(c);
        // Black has no direction to compare, and dividing by its length would fail. If `from` is
        // black, nothing is repainted.
        if (length <= 1e-5f || fromLength <= 0) continue;
        // A shade of `from`: the same direction in colour space, darker where occlusion was baked in.
        if (glm::dot(c / length, fromDirection) < 0.995f) continue;
        // A vertex half as bright as `from` gets `to` at half strength, which keeps the baked
        // shading. The cap stops very bright vertices at 1.5 times `to`.
        const float shade = std::min(1.5f, length / fromLength);
        color = qv::Vec4(qv::Vec3(to) * shade, color.a);
    }
    cache[key] = copy;
    return copy;
}

}  // namespace Game::GateColors
