#pragma once
// The ids of the material properties that views and controllers set, each the engine's id of its name,
// looked up once when first used. The renderer has no separate colour channels, so there are no ids for them.
//
//     renderer.Properties().SetFloat(Game::ShaderProperties::Grayscale(), 1);
#include "engine/render/MaterialProperties.h"

namespace Game {

struct ShaderProperties {
    static int AlphaStart() {
        static const int id = qv::MaterialProperty::Id("_AlphaStart");
        return id;
    }
    static int Color() {
        static const int id = qv::MaterialProperty::Id("_Color");
        return id;
    }
    static int CustomSunAffect() {
        static const int id = qv::MaterialProperty::Id("_CustomSunAffect");
        return id;
    }
    static int Brightness() {
        static const int id = qv::MaterialProperty::Id("_Brightness");
        return id;
    }
    static int Damage() {
        static const int id = qv::MaterialProperty::Id("_Damage");
        return id;
    }
    static int Desaturate() {
        static const int id = qv::MaterialProperty::Id("_Desaturate");
        return id;
    }
    static int Fill() {
        static const int id = qv::MaterialProperty::Id("_Fill");
        return id;
    }
    static int Grayscale() {
        static const int id = qv::MaterialProperty::Id("_Grayscale");
        return id;
    }
    static int Highlight() {
        static const int id = qv::MaterialProperty::Id("_Highlight");
        return id;
    }
    static int HighlightColor() {
        static const int id = qv::MaterialProperty::Id("_HighlightColor");
        return id;
    }
    static int Saturation() {
        static const int id = qv::MaterialProperty::Id("_Saturation");
        return id;
    }
    static int Outline() {
        static const int id = qv::MaterialProperty::Id("_Outline");
        return id;
    }
};

}  // namespace Game
