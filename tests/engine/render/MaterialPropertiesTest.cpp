/*
 * Checks the table of material property names and ids, and the order in which a renderer looks a
 * value up: its own block, then the shared material, then a default.
 */
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(MaterialProperties, EveryKnownNameMapsToItsOwnIdAndBack) {
    // Two ids sharing a name would fail here, as the name can map back to only one of them.
    for (int id = 0; id < MaterialProperty::kCount; ++id)
        EXPECT_EQ(MaterialProperty::Id(MaterialProperty::Name(id)), id);
    EXPECT_EQ(MaterialProperty::Id("_Damage"), MaterialProperty::kDamage);
}

TEST(MaterialProperties, UnknownNamesAndIdsAreErrorsThatNameThem) {
    try {
        MaterialProperty::Id("_Colour");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'_Colour'"), std::string::npos) << e.what();
    }
    MaterialPropertyBlock block;
    // Valid ids run from 0 to kCount - 1, so kCount is the first one refused.
    EXPECT_THROW(block.SetFloat(MaterialProperty::kCount, 1), std::out_of_range);
    EXPECT_THROW(block.Has(-1), std::out_of_range);
}

TEST(MaterialProperties, RendererValuesComeFromBlockThenMaterialThenDefault) {
    auto mat = std::make_shared<Material>();
    mat->color = {0, 1, 0, 1};
    // Both renderers share one material, so b shows whether a's block leaks into it.
    MeshRenderer a(nullptr, mat), b(nullptr, mat);
    a.Properties().SetColor(MaterialProperty::kColor, {1, 0, 0, 1});
    a.Properties().SetFloat("_Fill", 0.25f);
    EXPECT_EQ(a.PropertyValue(MaterialProperty::kColor), Vec4(1, 0, 0, 1));
    EXPECT_EQ(b.PropertyValue(MaterialProperty::kColor), Vec4(0, 1, 0, 1));
    EXPECT_EQ(a.PropertyValue(MaterialProperty::kFill).x, 0.25f);
    EXPECT_EQ(b.PropertyValue(MaterialProperty::kFill).x, 1.0f);
    EXPECT_EQ(b.PropertyValue(MaterialProperty::kBrightness).x, 1.0f);
    EXPECT_EQ(mat->color, Vec4(0, 1, 0, 1));
}
