/*
 * Checks the rules a skin shop catalogue must meet when it is parsed. Bundle and Read build small
 * JSON catalogues, and each broken one must throw a RecordError that names the place and the rule.
 */
#include "engine/serialization/Record.h"
#include "game/foundation/settings/SkinShopSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game::test {
namespace {

using ::testing::HasSubstr;

// Doubled braces are literal ones in the fmt pattern. The item text is passed as an argument, so
// its braces stay single; 0 items gives an empty list.
std::string Bundle(const char* rarity, bool locked, int items = 1) {
    std::string list;
    for (int i = 0; i < items; ++i)
        list += std::string(i ? "," : "") + R"({"SpriteReference": {"m_AssetGUID": "", "m_AssetPath": ""}, "HairStyle": "Sleek"})";
    return fmt::format(R"({{"Type": "Hat", "Rarity": "{}", "IsLocked": {}, "Items": [{}]}})", rarity, locked ? "true" : "false", list);
}

SkinShopSettings Read(const std::string& bundles) {
    return qv::FromJson<SkinShopSettings>(qv::Json::Parse(R"({"Bundles": [)" + bundles + "]}"), "SkinShopSettings.json");
}

TEST(SkinShopSettings, TheCatalogueKeepsItsRules) {
    EXPECT_NO_THROW(Read(Bundle("Common", true) + "," + Bundle("Premium", false)));
    struct Case {
        std::string bundles;
        const char* message;
    };
    // The three-bundle case also repeats a Type and Rarity, yet must report the count. In the
    // last, 20 + 13 = 33 hats exceed 4 * 8 = 32, though neither bundle does so alone.
    const Case cases[] = {
        {"", "Bundles: must hold at least one bundle"},
        {Bundle("Common", true) + "," + Bundle("Premium", false) + "," + Bundle("Premium", true), "Bundles: hold at most two bundles"},
        {Bundle("Premium", false) + "," + Bundle("Common", true), "Bundles[0].Rarity: the first bundle must be Common"},
        {Bundle("Common", false), "Bundles[0].IsLocked: the Common bundle must be locked"},
        {Bundle("Common", true) + "," + Bundle("Common", false), "Bundles[1]: another bundle has the same Type and Rarity"},
        {Bundle("Common", true, 0), "Bundles[0].Items: must hold at least one hat"},
        {Bundle("Common", true, 20) + "," + Bundle("Premium", false, 13), "hold more hats than the shop's 4 pages of 8"},
    };
    for (const Case& c : cases)
        EXPECT_THAT([&] { Read(c.bundles); }, ::testing::ThrowsMessage<qv::RecordError>(HasSubstr(c.message))) << c.message;
}

}  // namespace
}  // namespace Game::test
