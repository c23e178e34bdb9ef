/*
 * Maps property names to small ids through one fixed table, and ids back to names and default
 * values. A block passes its ids through Check before they reach its value array or the shift of
 * its mask, so an id out of range throws and leaves the block unchanged.
 */
#include "engine/render/MaterialProperties.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace qv {

namespace {
struct Known {
    std::string_view name;
    Vec4 fallback;
};
// A row's place is its id, so the rows must follow the order of the constants: "_Damage" is at
// index 8, which is kDamage. Float properties keep their default in x.
constexpr Known kKnown[MaterialProperty::kCount] = {
    {"_Color", {1, 1, 1, 1}},      {"_Brightness", {1, 0, 0, 0}},     {"_Grayscale", {0, 0, 0, 0}},
    {"_Outline", {1, 0, 0, 0}},    {"_Highlight", {0, 0, 0, 0}},      {"_HighlightColor", {1, 1, 1, 1}},
    {"_Saturation", {1, 0, 0, 0}}, {"_Desaturate", {0, 0, 0, 0}},     {"_Damage", {0, 0, 0, 0}},
    {"_Fill", {1, 0, 0, 0}},       {"_AlphaStart", {1, 0, 0, 0}},     {"_CustomSunAffect", {1, 0, 0, 0}},
};
}  // namespace

int MaterialProperty::Id(std::string_view name) {
    for (int i = 0; i < kCount; ++i)
        if (kKnown[i].name == name) return i;
    // Only a failed lookup gets here; the message lists the accepted names so that a typo is easy
    // to spot.
    std::string known;
    for (const auto& k : kKnown) known += fmt::format("{}{}", known.empty() ? "" : ", ", k.name);
    throw std::invalid_argument(fmt::format("unknown material property '{}' (known: {})", name, known));
}

std::string_view MaterialProperty::Name(int id) {
    if (id < 0 || id >= kCount) throw std::out_of_range(fmt::format("material property id {} is out of range", id));
    return kKnown[id].name;
}

Vec4 MaterialProperty::Default(int id) {
    if (id < 0 || id >= kCount) throw std::out_of_range(fmt::format("material property id {} is out of range", id));
    return kKnown[id].fallback;
}

int MaterialPropertyBlock::Check(int id) {
    if (id < 0 || id >= MaterialProperty::kCount)
        throw std::out_of_range(fmt::format("material property id {} is out of range", id));
    return id;
}

}  // namespace qv
