// A shipped level loaded through the level loader into the real level scene, its objects checked, and a
// picture of it taken to look at.
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "game/foundation/settings/TemplatesSettings.h"
#include "game/gameplay/effects/EnvironmentLooks.h"
#include "game/gameplay/gates/ObjectsFactory.h"
#include "game/gameplay/gates/TrackTemplates.h"
#include "game/gameplay/level/LevelController.h"
#include "game/gameplay/level/LevelFile.h"
#include "game/gameplay/level/LevelSceneLayout.h"
#include "game/gameplay/track/LevelTemplates.h"

#include "LevelFixture.h"

#include <algorithm>
#include <cstdlib>

namespace Game::test::level {
namespace {

namespace fs = std::filesystem;

class LevelSceneTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        TemplateCatalog catalog;
        AddTrackTemplates(catalog);
        AddLevelTemplates(catalog);
        templates = qv::ReadRecordFile<TemplatesSettings>(fs::path(QV_SOURCE_DIR) / "content/settings/TemplatesSettings.json");
        templates.LetterTemplate.Name.clear();  // the word feature's letters are not part of this scene
        catalog.Resolve(templates, "TemplatesSettings.json");
        factory = std::make_unique<ObjectsFactory>(views.Level, balls, energies, gems, keys, upgraders, downgraders, monsterGates,
                                                   evoGates, chestGates, healGates, obstacles, spheres, templates, *model);
        LevelRules rules;
        rules.Looks = LookNames(qv::ReadRecordFile<EnvironmentSettings>(fs::path(QV_SOURCE_DIR) / "content/settings/EnvironmentSettings.json"));
        levels.level = ReadLevelFile(fs::path(QV_SOURCE_DIR) / "content/levels/Regular_11.json", rules).ToLevelData();
        boundLevel = &views.Level;
        boundObjects = factory.get();
        context = &MakeContext([](Zelmo::ContextBase& c) {
            c.BindController<LevelController>();
        });
        Ticks(1);
    }
    void Load() {
        journal.clear();
        context->RootController().DispatchEvent(LevelEvents::Load);
        Ticks(5);
    }

    qv::ModelCache models;
    LevelSceneViews views = BuildLevelScene(world.ActiveScene(), nullptr, models);
    TemplatesSettings templates;
    Zelmo::ViewList<BallView> balls;
    Zelmo::ViewList<EnergyView> energies;
    Zelmo::ViewList<GemView> gems;
    Zelmo::ViewList<KeyView> keys;
    Zelmo::ViewList<UpgraderView> upgraders;
    Zelmo::ViewList<DowngraderView> downgraders;
    Zelmo::ViewList<MonsterGateView> monsterGates;
    Zelmo::ViewList<EvoGateView> evoGates;
    Zelmo::ViewList<ChestGateView> chestGates;
    Zelmo::ViewList<HealGateView> healGates;
    Zelmo::ViewList<ObstacleView> obstacles;
    Zelmo::ViewList<HealSphereView> spheres;
    std::unique_ptr<ObjectsFactory> factory;
    Zelmo::ContextBase* context = nullptr;
};

TEST_F(LevelSceneTest, AShippedLevelStandsOnItsTrackAndReloadsFromThePools) {
    Load();
    // The level with a chest of keys on its road: one view for every record.
    const LevelData& level = levels.level;
    auto objectsOf = [&](LevelObjectType type) {
        return static_cast<size_t>(std::count_if(level.Objects.begin(), level.Objects.end(), [&](const ObjectLevelData& o) { return o.Type == type; }));
    };
    EXPECT_EQ(monsterGates.size(), 3u);
    EXPECT_EQ(evoGates.size(), level.EvoGates.size());
    EXPECT_EQ(chestGates.size(), 1u);
    EXPECT_EQ(obstacles.size(), level.Obstacles.size());
    EXPECT_GE(keys.size(), 3u);
    EXPECT_EQ(keys.size(), objectsOf(LevelObjectType::Key));
    EXPECT_EQ(healGates.size(), objectsOf(LevelObjectType::HealGate));
    // Everything stands on the road: within its half width of the centre line, on the deck.
    for (const auto* gate : monsterGates) {
        EXPECT_NEAR(gate->Owner().Position().y, 0, 1e-4);
        EXPECT_LE(road.GetOffset(gate->Owner().Position()), RoadView::HalfWidth);
    }
    for (const auto* gem : gems) EXPECT_LE(road.GetOffset(gem->Owner().Position()), RoadView::HalfWidth);
    EXPECT_GT(views.Road.DeckRenderer().Mesh()->positions.size(), 0u);
    EXPECT_NEAR(views.Road.DeckRenderer().Mesh()->boundsMax.y, 0, 1e-3);

    const size_t objects = world.ObjectCount();
    Load();  // the same level again comes from the pools
    Ticks(2);
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(monsterGates.size(), 3u);
}

TEST_F(LevelSceneTest, PicturesOfTheStartAndOfTheWholeLevel) {
    Load();
    // Where the main arena's controller puts it: at the end of the track.
    road.TravelToPercent(views.MainArena.Owner(), 1);
    world.ActiveScene().CreateObject("Environment").AddComponent<qv::Environment>();
    auto& cameraObject = world.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<qv::Camera>();
    camera.clear = qv::CameraClear::Sky;
    qv::Display display(qv::DisplayOptions{.size = {540, 960}});
    qv::Renderer renderer(display);
    const char* folder = std::getenv("QV_SHOT_DIR");
    struct Shot {
        const char* name;
        qv::Vec3 from, at;
    };
    for (const Shot& s : {Shot{"level-start.png", {0, 7, -9}, {0, 0, 22}}, Shot{"level-above.png", {-40, 150, 90}, {-20, 0, 110}}}) {
        cameraObject.SetPosition(s.from);
        cameraObject.LookAt(s.at);
        Ticks(1);
        renderer.Draw(world, nullptr);
        qv::Image shot;
        display.ReadPixels(shot);
        qv::WritePng(shot, fs::path(folder ? folder : ::testing::TempDir()) / s.name);
        // Seen from behind the start, the road fills the bottom middle: not the sky's colour there.
        if (s.name[6] == 's') {
            const uint8_t* deck = shot.PixelAt(270, 150);
            const uint8_t* sky = shot.PixelAt(270, 940);
            EXPECT_GT(std::abs(deck[2] - sky[2]) + std::abs(deck[0] - sky[0]), 20);
        }
    }
}

}  // namespace
}  // namespace Game::test::level
