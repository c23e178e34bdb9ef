// The authored settings of the finale and its effects, and the views' own contracts.
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/serialization/Record.h"
#include "game/foundation/settings/BossSettings.h"
#include "game/foundation/settings/EnvironmentSettings.h"
#include "game/foundation/settings/OrbsSettings.h"
#include "game/foundation/settings/PresentationSettings.h"
#include "game/foundation/settings/ProjectilesSettings.h"
#include "game/foundation/settings/UpgradesSettings.h"
#include "game/foundation/settings/WallsSettings.h"
#include "game/gameplay/effects/EarthquakeSettings.h"
#include "game/gameplay/effects/SoundSettings.h"
#include "engine/assets/AssetPaths.h"
#include "game/foundation/settings/CitySettings.h"
#include "game/gameplay/effects/CityView.h"
#include "game/gameplay/finale/BossLayout.h"
#include "game/gameplay/finale/OrbView.h"
#include "game/gameplay/finale/ProjectileView.h"
#include "game/gameplay/finale/ShotsLayout.h"
#include "game/gameplay/finale/WallLabel.h"

#include <gmock/gmock.h>

namespace Game::test::finale {
namespace {

using ::testing::HasSubstr;

// Reads one authored settings file, given by its bare name, into the record type T. The path
// starts at the source directory, so the tests see the files as they are authored, and a file that
// does not read throws and fails the calling test.
template <class T>
T Read(const char* name) {
    return qv::ReadRecordFile<T>(std::string(QV_SOURCE_DIR "/content/settings/") + name + ".json");
}

// Checks the authored files one by one and against each other. Each record reads on its own, so a
// rule that spans two files, such as equal counts in walls and upgrades, is held here.
TEST(FinaleSettingsTest, TheAuthoredFilesReadAndKeepTheRulesBetweenThem) {
    const auto boss = Read<BossSettings>("BossSettings");
    const auto walls = Read<WallsSettings>("WallsSettings");
    const auto upgrades = Read<UpgradesSettings>("UpgradesSettings");
    EXPECT_EQ(walls.TotalWalls, upgrades.TotalMultipliers) << "one label per multiplier";
    // Speed times delay is the distance the boss covers before the fall begins. Were it as long as
    // the spacing, the boss could reach the next wall while still flying.
    EXPECT_LT(boss.FlyingSpeed * boss.FallingDelay, walls.WallsSpacing) << "the boss falls before the next wall";
    const auto environment = Read<EnvironmentSettings>("EnvironmentSettings");
    EXPECT_EQ(environment.Presets.size(), 5u);
    // The last three reads have no expectation of their own: coming back without an exception is
    // the check.
    Read<EarthquakeSettings>("EarthquakeSettings");
    Read<SoundSettings>("SoundSettings");
    Read<SlowMoSettings>("SlowMoSettings");
}

// Settings refer to their templates by name, and Resolve ties each name to an entry of the
// catalog. The settings here are default ones with just the name filled in, so the test rests on
// the catalog and not on the authored files.
TEST(FinaleSettingsTest, TheWallAndCityTemplatesResolveAndBuild) {
    TemplateCatalog catalog;
    AddFinaleTemplates(catalog);
    WallsSettings walls;
    walls.WallTemplate.Name = "MultiplierWall";
    CitySettings city;
    city.PatternTemplate.Name = "CityPattern";
    catalog.Resolve(walls, "WallsSettings.json");
    catalog.Resolve(city, "CitySettings.json");
    qv::SetAssetsRoot(QV_ASSETS_DIR);
    qv::World world{1};
    WallView& wall = walls.WallTemplate.Build(world.ActiveScene(), nullptr);
    EXPECT_EQ(wall.Bricks().size(), 22u);
    // The standing bricks' one mesh holds every brick where it stands in the wall.
    wall.Owner().SetPosition({5, 1, 30});
    // Found by its object's name. With no such child the pointer stays null, and the assertion
    // below ends the test before anything reads through it.
    const qv::MeshRenderer* standing = nullptr;
    for (const auto* r : wall.Owner().GetComponentsInChildren<qv::MeshRenderer>(true))
        if (r->Owner().Name() == "StandingBricks") standing = r;
    ASSERT_NE(standing, nullptr);
    EXPECT_TRUE(wall.ShowsStandingBricks());
    size_t triangles = 0;
    for (auto* brick : wall.Bricks()) {
        const auto* own = brick->Owner().GetComponent<qv::MeshRenderer>();
        ASSERT_NE(own, nullptr);
        EXPECT_FALSE(own->Enabled()) << "drawn by the one mesh";
        // Summed over the bricks so that the total can be held against the one mesh at the end: a
        // brick left out or merged twice would change the count.
        triangles += own->Mesh()->TriangleCount();
        // The middle of the brick's bounds, still in the brick's own space.
        const qv::Vec3 centre = (own->Mesh()->boundsMin + own->Mesh()->boundsMax) * 0.5f;
        // Brick space to world space, then back into the space of the one mesh. The wall was moved
        // to (5, 1, 30) beforehand, and going through both matrices cancels that move. The fourth
        // component is 1 so that translation applies to the point.
        const qv::Vec3 inMerged = qv::Vec3(glm::inverse(standing->Owner().LocalToWorld()) * brick->Owner().LocalToWorld() * qv::Vec4(centre, 1));
        bool found = false;  // some vertex of the one mesh lies on this brick
        // The centre is not itself expected to be a vertex, so a vertex within half a unit counts
        // as lying on the brick.
        for (const qv::Vec3& p : standing->Mesh()->positions) found = found || glm::distance(p, inMerged) < 0.5f;
        EXPECT_TRUE(found) << brick->Owner().Name();
    }
    EXPECT_EQ(standing->Mesh()->TriangleCount(), triangles);
    // The city pattern is only checked as resolved; unlike the wall it is not built here.
    EXPECT_TRUE(city.PatternTemplate);
}

// A rejected record must say where the fault lies: the message carries the whole path to the
// field, with the index inside a list, such as Presets[0].SkyMaterial.Top.
TEST(FinaleSettingsTest, BrokenRulesNameTheirField) {
    struct Case {
        std::string json;
        std::string message;
    };
    // The first case asks for 3 regular presets and lists none. The second gives a colour as a
    // word, the third gives two hex digits where six are needed.
    for (const Case& c : {Case{R"({"TotalRegularPresets": 3})", "TotalRegularPresets: must be between 1 and the number of Presets"},
                          Case{R"({"Presets": [{"SkyMaterial": {"Top": "blue"}}]})", "Presets[0].SkyMaterial.Top: must be a colour written #rrggbb"},
                          Case{R"({"GymPresets": [{"ArenaMaterial": {"ColorG": "#12"}}]})", "GymPresets[0].ArenaMaterial.ColorG: must be a colour written #rrggbb"}}) {
        try {
            qv::FromJson<EnvironmentSettings>(qv::Json::Parse(c.json, "env"), "env");
            // Reached only when the faulty text was accepted. Without it a missing rule would pass
            // unnoticed, as the catch block would never run.
            ADD_FAILURE() << c.json;
        } catch (const qv::RecordError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
    // For these two records only the kind of exception is checked, not its text: an empty
    // animation list and a count of zero walls are both refused.
    EXPECT_THROW(qv::FromJson<BossSettings>(qv::Json::Parse(R"({"Animations": []})", "boss"), "boss"), qv::RecordError);
    EXPECT_THROW(qv::FromJson<WallsSettings>(qv::Json::Parse(R"({"TotalWalls": 0})", "walls"), "walls"), qv::RecordError);
}

// Goes through every value of both enums, so a type added without a look in the settings or
// without its effects fails here under its own name, which SCOPED_TRACE adds to the failure.
TEST(FinaleSettingsTest, EveryOrbColourAndProjectileTypeHasALookThatBuilds) {
    TemplateCatalog catalog;
    AddFinaleTemplates(catalog);
    auto orbs = Read<OrbsSettings>("OrbsSettings");
    auto projectiles = Read<ProjectilesSettings>("ProjectilesSettings");
    catalog.Resolve(orbs, "OrbsSettings.json");
    catalog.Resolve(projectiles, "ProjectilesSettings.json");
    qv::World world{1};
    auto& monster = world.CreateObject("Monster");
    // The loop counts the enum's names and casts the index, which relies on the values running
    // from 0 without gaps.
    for (size_t i = 0; i < EnumNames(OrbType{}).size(); ++i) {
        const auto type = static_cast<OrbType>(i);
        SCOPED_TRACE(qv::EnumName(type));
        OrbView& orb = orbs.OrbitTemplate.Build(world.ActiveScene(), &monster);
        orb.Initialize(orbs.GetData(type));
        EXPECT_TRUE(orb.ChargeFX()->Owner().IsDescendantOf(orb.Owner()));
    }
    for (size_t i = 0; i < EnumNames(ProjectileType{}).size(); ++i) {
        const auto type = static_cast<ProjectileType>(i);
        SCOPED_TRACE(qv::EnumName(type));
        // A fresh view for each type, because a view refuses to be initialised a second time.
        ProjectileView& shot = projectiles.ProjectileTemplate.Build(world.ActiveScene(), &monster);
        shot.Initialize(projectiles.GetData(type));
        // The projectile effect must be a direct child of the transform that flies, whereas the
        // orb's charge may sit at any depth under its orb.
        EXPECT_EQ(shot.ProjectileFX()->Owner().Parent(), &shot.ProjectileTransform());
    }
    EXPECT_EQ(EffectName("ElectroSmall"), "electro_small");
}

// Stop and Clear differ in what they leave behind. Stop switches the projectile effect off and
// ends the trail's emission but keeps its particles; Clear removes those too.
TEST(ProjectileViewTest, TheTrailIsDetachedSoStoppingLeavesItToFadeAndClearingEndsEverything) {
    qv::World world{1};
    qv::ParticleSystem particles{world};
    auto& monster = world.CreateObject("Monster");
    auto& shot = BuildProjectileView(monster, ProjectileType::Fireball);
    // An assertion and not an expectation, since front() on an empty list would be undefined.
    ASSERT_EQ(shot.ProjectileSystems().size(), 1u);
    qv::ParticleEmitter& trail = *shot.ProjectileSystems().front();
    // Stop deactivates the projectile effect's object. A trail beneath it would go inactive with
    // it and its particles could not fade out.
    EXPECT_EQ(trail.Owner().Parent(), &shot.ProjectileTransform()) << "beside the projectile effect, not under it";
    EXPECT_EQ(shot.HitFX()->Owner().Parent(), &shot.Owner());
    EXPECT_FALSE(shot.ProjectileFX()->Owner().ActiveSelf());
    shot.Play();
    // Ten ticks give the trail time to emit, so that finding particles after Stop means something.
    for (int i = 0; i < 10; ++i) world.Tick();
    shot.Stop();
    EXPECT_FALSE(shot.ProjectileFX()->Owner().ActiveSelf());
    EXPECT_FALSE(trail.IsEmitting());
    EXPECT_TRUE(trail.IsActiveAndEnabled()) << "the trail's particles stay out";
    EXPECT_FALSE(trail.Particles().empty());
    shot.Clear();
    EXPECT_TRUE(trail.Particles().empty());
}

// Initialize throws std::invalid_argument in two situations: the view already has a type, or the
// effects its look needs are not under it. The message names the type in both.
TEST(ProjectileViewTest, ALookWithoutItsEffectsOrASecondInitialisationIsRefused) {
    qv::World world{1};
    auto& monster = world.CreateObject("Monster");
    ProjectileData poison, icicle;
    poison._type = ProjectileType::Poison;
    icicle._type = ProjectileType::Icicle;
    OrbData pink;
    pink._type = OrbType::Pink;
    auto& shot = BuildProjectileView(monster, ProjectileType::Poison);
    // The builder has already initialised this view as Poison, so even the same type again is
    // refused.
    EXPECT_THAT([&] { shot.Initialize(poison); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("already initialised (Poison)")));
    // This view has an object to fly but no effects under it, which is enough to construct it and
    // not enough to initialise it.
    auto& bare = monster.CreateChild("Bare").AddComponent<ProjectileView>(monster.CreateChild("Flight"));
    EXPECT_THAT([&] { bare.Initialize(icicle); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Icicle needs its hit, flash and projectile")));
    auto& orb = monster.CreateChild("Orb").AddComponent<OrbView>();
    EXPECT_THAT([&] { orb.Initialize(pink); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Pink needs its charge, sphere and nova")));
}

/// The characters a label shows, left to right: their renderers.
std::vector<const qv::MeshRenderer*> Shown(const WallLabel& label) {
    // Relies on the children standing in reading order. Inactive children are characters kept from
    // a longer text and are passed over.
    std::vector<const qv::MeshRenderer*> shown;
    const qv::GameObject* glyphs = label.Owner().Find("Glyphs");
    // The null check comes first in the condition, so a label without a Glyphs child yields an
    // empty list.
    for (size_t i = 0; glyphs && i < glyphs->ChildCount(); ++i)
        if (glyphs->Child(i).ActiveSelf()) shown.push_back(glyphs->Child(i).GetComponent<qv::MeshRenderer>());
    return shown;
}

TEST(WallLabelTest, WritesMultipliersCentredFromSharedCharacters) {
    qv::World world{1};
    auto& label = world.CreateObject("Label").AddComponent<WallLabel>();
    label.SetText("X1.4");
    const float narrow = label.Width();
    EXPECT_GT(narrow, 0);
    // Five characters against the four before, so the label must grow wider.
    label.SetText("X12.4");
    EXPECT_GT(label.Width(), narrow);
    EXPECT_EQ(label.Owner().ChildCount(), 2u) << "the characters and the plate, kept from one text to the next";
    auto shown = Shown(label);
    ASSERT_EQ(shown.size(), 5u);
    // Centred on the label: the first character's left edge and the last one's right edge lie as far out.
    const float left = shown.front()->Owner().Position().x + shown.front()->Mesh()->boundsMin.x;
    // The label stands at the origin, so a character's position plus its mesh bound gives an edge
    // measured from the label's centre. Edges equally far out, say -1.2 and 1.2, add up to 0.
    const float right = shown.back()->Owner().Position().x + shown.back()->Mesh()->boundsMax.x;
    EXPECT_NEAR(left + right, 0, 0.05f);

    // Every label's "4" is the one mesh, made once: every wall's copy is drawn in one call, and writing a label
    // makes no mesh.
    auto& other = world.CreateObject("Other").AddComponent<WallLabel>();
    // Index 1 is the "2" of "X2.4" here and the "1" of "X12.4" in the first label, while both
    // texts end in the same "4".
    other.SetText("X2.4");
    EXPECT_EQ(Shown(other).back()->Mesh(), shown.back()->Mesh());
    EXPECT_NE(Shown(other)[1]->Mesh(), shown[1]->Mesh()) << "a 2 is not a 1";
    // Going from five characters to two leaves three spare ones inactive.
    label.SetText("X2");
    EXPECT_EQ(Shown(label).size(), 2u) << "a shorter text hides the characters it no longer needs";
}

}  // namespace
}  // namespace Game::test::finale
