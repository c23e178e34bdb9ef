/*
 * Checks the lookups, the arithmetic and the load-time rules of the gameplay settings records,
 * mostly without files. Records are filled by hand or parsed from inline JSON, then asked for
 * positions, delays or entries by type. Templates take one step more: parsing stores only a name,
 * and a TemplateCatalog must resolve it before anything can be built. Errors are matched by their
 * text, since they have to lead an author to the wrong field.
 */
#include "game/foundation/settings/MonsterPreviewData.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/settings/ObstaclesSettings.h"
#include "game/foundation/settings/OrbsSettings.h"
#include "game/foundation/settings/ProjectilesSettings.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "game/foundation/settings/TemplatesSettings.h"
#include "game/foundation/settings/ThrowingSettings.h"

#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <functional>

#include "game/gameplay/collectables/CollectableKinds.h"

namespace Game::test::foundation {
namespace {

using ::testing::HasSubstr;

TEST(SettingsRecordsTest, OperationsOfTheMonstersAndThrowingSettings) {
    MonstersSettings monsters;
    monsters.PositionSpacing = 2, monsters.PositionOffset = 5;
    // Fighters stand in a row centred on x = 0, at (index - (count - 1) / 2) * spacing: index 0 of
    // 3 gives -1 * 2 = -2, and a lone fighter stands at 0. The offset becomes z, negative for Good
    // and positive for Bad.
    EXPECT_EQ(monsters.GetFightPosition(0, 3, MonsterCategory::Good), qv::Vec3(-2, 0, -5));
    EXPECT_EQ(monsters.GetFightPosition(2, 3, MonsterCategory::Bad), qv::Vec3(2, 0, 5));
    EXPECT_EQ(monsters.GetFightPosition(0, 1, MonsterCategory::Good), qv::Vec3(0, 0, -5));
    monsters._smallSquadOffset = {{-1, -1}, {-1, 1}};
    monsters._largeSquadOffset = {{-2, 0}, {-1, -1}, {-1, 1}};
    // The squad size picks the list: index 2 of three reads the last large offset, while the small
    // list has no index 2 and yields zero.
    EXPECT_TRUE(monsters.GetSquadPosition(2, 3).Equals({-1, 1}));
    EXPECT_TRUE(monsters.GetSquadPosition(2, 2).Equals({0, 0}));  // a third place only in a squad of three
    EXPECT_TRUE(monsters.GetCenterSquadPosition().Equals({-2, 0}));
    monsters._healthPoints = {10, 20, 30};
    EXPECT_FLOAT_EQ(monsters.GetHealthPoints(MonsterSize::Large), 30);
    // A size outside the enum gives 0 health instead of reading past the list.
    EXPECT_FLOAT_EQ(monsters.GetHealthPoints(static_cast<MonsterSize>(7)), 0);
    EXPECT_THROW(monsters.GetMonsterData(MonsterType::Cat), std::out_of_range);
    monsters._data.resize(2);
    monsters._data[0].Type = MonsterType::Cat, monsters._data[1].Type = MonsterType::Cat;
    // Two entries for Cat are refused by Initialize, since a lookup by type could not tell them
    // apart.
    EXPECT_THROW(monsters.Initialize(), std::logic_error);

    ThrowingSettings throwing;
    throwing.ChargeDuration = 1, throwing.MaxDelay = 0.2f;
    // The charge time is shared among the throws and capped by MaxDelay: 1 / 4 = 0.25 is cut to
    // 0.2, while 1 / 10 = 0.1 stands. A count of 0 gives the cap, with no division by zero showing
    // through.
    EXPECT_FLOAT_EQ(throwing.GetDelay(4), 0.2f);
    EXPECT_FLOAT_EQ(throwing.GetDelay(10), 0.1f);
    EXPECT_FLOAT_EQ(throwing.GetDelay(0), 0.2f);

    ObstaclesSettings obstacles;
    obstacles._data = {{ObstacleType::Saw, 1}, {ObstacleType::Saw, 2}};
    EXPECT_FLOAT_EQ(obstacles.GetObstacleStep(ObstacleType::Saw), 2);  // the later entry wins
    EXPECT_THROW(obstacles.GetObstacleStep(ObstacleType::Axe), std::out_of_range);
}

TEST(SettingsRecordsTest, ListsKeyedByTypeRejectATypeListedTwice) {
    // The std::function hides which record type is parsed, so one table can serve three types.
    struct Case {
        std::function<void(const qv::Json&)> read;
        const char* json;
        const char* message;
    };
    // The error names the repeat, not the first use: with Blue, Pink, Blue it is index 2.
    // Obstacles differ, as there a repeat is allowed.
    const Case cases[] = {
        {[](const qv::Json& j) { qv::FromJson<ProjectilesSettings>(j, "ProjectilesSettings.json"); },
         R"({"_projectilesData": [{"_type": "Blue"}, {"_type": "Pink"}, {"_type": "Blue"}]})",
         "_projectilesData[2]._type: is listed twice"},
        {[](const qv::Json& j) { qv::FromJson<OrbsSettings>(j, "OrbsSettings.json"); },
         R"({"_data": [{"_type": "Green"}, {"_type": "Green"}]})", "_data[1]._type: is listed twice"},
        {[](const qv::Json& j) { qv::FromJson<ThrowingSettings>(j, "ThrowingSettings.json"); },
         R"({"Templates": [{"Type": "Key"}, {"Type": "Egg"}, {"Type": "Key"}]})", "Templates[2].Type: is listed twice"},
    };
    for (const Case& c : cases)
        EXPECT_THAT([&] { c.read(qv::Json::Parse(c.json)); }, ::testing::ThrowsMessage<qv::RecordError>(HasSubstr(c.message)))
            << c.json;

    // A list need not cover every type; a missing one shows up only when it is asked for, as
    // out_of_range.
    const auto projectiles = qv::FromJson<ProjectilesSettings>(qv::Json::Parse(R"({"_projectilesData": [{"_type": "Blue"}]})"));
    EXPECT_EQ(projectiles.GetData(ProjectileType::Blue).Type(), ProjectileType::Blue);
    EXPECT_THROW(projectiles.GetData(ProjectileType::Pink), std::out_of_range);
    const auto orbs = qv::FromJson<OrbsSettings>(qv::Json::Parse(R"({"_data": [{"_type": "Pink"}]})"));
    EXPECT_EQ(orbs.GetData(OrbType::Pink).Type(), OrbType::Pink);
    EXPECT_THROW(orbs.GetData(OrbType::Blue), std::out_of_range);
    const auto throwing = qv::FromJson<ThrowingSettings>(qv::Json::Parse(R"({"Templates": [{"Type": "Egg", "Template": "Thrown"}]})"));
    // Egg is listed with a template name, but without a catalog pass the name has no builder. Key
    // is not listed at all, and throws the same exception type.
    EXPECT_THAT([&] { throwing.GetTemplate(CollectableType::Egg); },
                ::testing::ThrowsMessage<std::out_of_range>(HasSubstr("Egg has no builder")));  // named, never resolved
    EXPECT_THROW(throwing.GetTemplate(CollectableType::Key), std::out_of_range);
}

TEST(SettingsRecordsTest, APreviewPlacesEachEvolutionTurnedToFaceTheCamera) {
    const auto preview = qv::FromJson<MonsterPreviewData>(qv::Json::Parse(R"({
        "LeftTransform": {"Position": [-1, 0, 0], "Scale": 0.5},
        "RightTransform": {"Position": [1, 0, 0], "Rotation": [0, 0, 0, 2], "Scale": 2},
        "Scale": 1.5, "Offset": [0, 0.2, 0]})"));
    // Pose adds the shared offset to the position and multiplies the scales: 0 + 0.2 in y, and 0.5
    // * 1.5 = 0.75.
    const MonsterPreviewPose left = preview.Pose(preview.LeftTransform);
    EXPECT_EQ(left.Position, qv::Vec3(-1, 0.2f, 0));
    EXPECT_FLOAT_EQ(left.Scale, 0.75f);
    // No rotation is given on the left, so the turn seen here comes from Pose alone: forward +z
    // ends up at -z.
    const qv::Vec3 forward = left.Rotation * qv::Vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, -1, 1e-5f) << "a half turn: the model faces the camera";
    const MonsterPreviewPose right = preview.Pose(preview.RightTransform);
    // The right rotation has w = 2 and so length 2; Pose must bring it to length 1, or it would
    // scale the model too.
    EXPECT_NEAR(glm::length(right.Rotation), 1, 1e-5f) << "an unnormalised rotation only rotates";
    EXPECT_FLOAT_EQ(right.Scale, 3);
    EXPECT_FLOAT_EQ(preview.CenterTransform.Scale, 1) << "scales default to 1";
}

TEST(SettingsRecordsTest, TemplatesResolveByNameAndTypeNamingTheField) {
    qv::World world{1};
    TemplateCatalog catalog;
    // The type given to Add is kept with the name, which lets Resolve refuse a template that
    // builds another view.
    catalog.Add<GemView>("Gem", [](qv::Scene& scene, qv::GameObject* parent) -> GemView& {
        return scene.CreateObject("Gem", parent).AddComponent<GemView>();
    });
    catalog.Add<KeyView>("Key", [](qv::Scene& scene, qv::GameObject* parent) -> KeyView& {
        return scene.CreateObject("Key", parent).AddComponent<KeyView>();
    });
    EXPECT_THROW(catalog.Add<KeyView>("Key", nullptr), std::logic_error);

    auto settings = qv::FromJson<TemplatesSettings>(qv::Json::Parse(R"({"GemTemplate": "Gem", "KeyTemplate": "Key"})"));
    // Fills each named template field with its builder. The file name is passed in because the
    // record does not know where it came from, and errors have to start with it.
    catalog.Resolve(settings, "TemplatesSettings.json");
    ASSERT_TRUE(settings.GemTemplate);
    EXPECT_FALSE(settings.EnergyTemplate);  // unnamed: left unused
    // A null parent is allowed here; the builder passes it on to CreateObject.
    GemView& gem = settings.GemTemplate.Build(world.ActiveScene(), nullptr);
    EXPECT_EQ(gem.Owner().Name(), "Gem");

    // Two ways to fail: a name the catalog lacks, and a known name whose builder makes the wrong
    // view. In the second, both types are spelled out.
    const std::pair<const char*, const char*> broken[] = {
        {R"({"GemTemplate": "Gen"})", "TemplatesSettings.json: GemTemplate: no template named 'Gen'"},
        {R"({"GemTemplate": "Key"})", "GemTemplate: template 'Key' builds a KeyView, not a GemView"},
    };
    for (auto [text, message] : broken) {
        auto bad = qv::FromJson<TemplatesSettings>(qv::Json::Parse(text));
        EXPECT_THAT([&] { catalog.Resolve(bad, "TemplatesSettings.json"); },
                    ::testing::ThrowsMessage<qv::RecordError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Game::test::foundation
