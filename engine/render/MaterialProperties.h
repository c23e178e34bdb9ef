#pragma once
// Per-renderer material values, by name. Each name is mapped once to a small integer id; a renderer's
// block overrides the shared material for that renderer alone.
//
//     static const int kDamage = qv::MaterialProperty::Id("_Damage");   // look up once
//     view.Renderer().Properties().SetFloat(kDamage, 0.8f);              // this monster only
//     view.Renderer().Properties().SetColor("_Color", {1, 0, 0, 1});    // by name: looked up every call
//
// The known properties, their defaults and meaning:
//   _Color           RGBA  material colour   multiplies vertex colour and texture; alpha is opacity
//   _Brightness      float 1                 scales the grey of _Grayscale: mix(rgb, luma * _Brightness, _Grayscale)
//   _Grayscale       float 0                 0 full colour, 1 grey
//   _Outline         float 1                 multiplies the renderer's outline thickness (0 hides it)
//   _Highlight       float 0                 0 to 1 blend towards _HighlightColor (selection, pick-up flash)
//   _HighlightColor  RGBA  white
//   _Saturation      float 1                 colour saturation; 0 grey, above 1 more vivid
//   _Desaturate      float 0                 0 to 1 fade towards a dim grey (a lost run)
//   _Damage          float 0                 0 to 1 red hit flash
//   _Fill            float 1                 0 to 1 of the mesh's height, from its bottom, drawn at full colour;
//                                            above it the surface is dimmed (charge bars, filling gates)
//   _AlphaStart      float 1                 0 to 1 of the mesh's height above which alpha fades to 0 at the top;
//                                            1 keeps it opaque (light columns)
//   _CustomSunAffect float 1                 0 unlit, 1 fully lit by the sun
// An unknown name throws std::invalid_argument naming it: a typo would otherwise do nothing on screen.
#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {

namespace MaterialProperty {
inline constexpr int kColor = 0;
inline constexpr int kBrightness = 1;
inline constexpr int kGrayscale = 2;
inline constexpr int kOutline = 3;
inline constexpr int kHighlight = 4;
inline constexpr int kHighlightColor = 5;
inline constexpr int kSaturation = 6;
inline constexpr int kDesaturate = 7;
inline constexpr int kDamage = 8;
inline constexpr int kFill = 9;
inline constexpr int kAlphaStart = 10;
inline constexpr int kCustomSunAffect = 11;
inline constexpr int kCount = 12;

/// The id of a property name ("_Damage"); throws std::invalid_argument for an unknown name.
int Id(std::string_view name);
/// The name of an id; throws std::out_of_range for an id outside [0, kCount).
std::string_view Name(int id);
/// The value a property has when no block sets it (the material's colour for _Color).
Vec4 Default(int id);
}  // namespace MaterialProperty

/// Values set on one renderer. Floats are stored in x of a Vec4.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
    void SetColor(int id, Vec4 value) { Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(MaterialProperty::Id(name), value); }
    void SetColor(std::string_view name, Vec4 value) { SetColor(MaterialProperty::Id(name), value); }

    bool Has(int id) const { return (_mask >> Check(id)) & 1u; }
    /// The set value, or `fallback` when this block does not set it.
    Vec4 Get(int id, Vec4 fallback) const { return Has(id) ? _values[id] : fallback; }
    float GetFloat(int id, float fallback) const { return Has(id) ? _values[id].x : fallback; }
    /// Forgets one value (or all): the material's value shows again.
    void Clear(int id) { _mask &= ~(1u << Check(id)); ++_version; }
    void Clear() { _mask = 0; ++_version; }
    bool Empty() const { return _mask == 0; }
    uint64_t Version() const { return _version; }

private:
    static int Check(int id);
    void Set(int id, Vec4 value) {
        _values[Check(id)] = value;
        _mask |= 1u << id;
        ++_version;
    }

    std::array<Vec4, MaterialProperty::kCount> _values{};
    uint32_t _mask = 0;
    uint64_t _version = 1;
};

}  // namespace qv
