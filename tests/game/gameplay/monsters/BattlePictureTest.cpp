// Draws an arena battle as the game camera sees it, to look at: squad and enemies in their fight lines,
// mid-volley. The picture goes to the test's temporary folder, or to $QV_SHOT_DIR when set.
#include "engine/assets/ModelInstance.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "game/gameplay/battle/BattleController.h"
#include "game/gameplay/level/LevelStateController.h"
#include "tests/game/gameplay/monsters/MonstersFixture.h"

#include <cstdlib>
#include <filesystem>

namespace Game::test::monsters {
namespace {

class BattlePictureTest : public MonstersFixture {
protected:
    qv::Image Shoot(const char* name) {
        static constexpr qv::IVec2 kScreen{540, 960};
        if (!display) {
            display = std::make_unique<qv::Display>(qv::DisplayOptions{.size = kScreen, .samples = 4});
            renderer = std::make_unique<qv::Renderer>(*display);
        }
        renderer->Draw(world, nullptr);
        qv::Image shot;
        display->ReadPixels(shot);
        const char* folder = std::getenv("QV_SHOT_DIR");
        qv::WritePng(shot, std::filesystem::path(folder ? folder : ::testing::TempDir()) / name);
        return shot;
    }

    BattleSettings battle;
    GymLevelSettings gym;
    qv::ParticleSystem particles{world};
    std::unique_ptr<qv::Display> display;
    std::unique_ptr<qv::Renderer> renderer;
};

TEST_F(BattlePictureTest, TheSquadFacesTheEnemiesAcrossTheArena) {
    battle = qv::ReadRecordFile<BattleSettings>(QV_SOURCE_DIR "/content/settings/BattleSettings.json");
    auto& context = Start([this](Zelmo::ContextBase& c) {
        c.BindInstance(battle);
        c.BindInstance(gym);
        c.BindController<LevelStateController>();
        c.BindController<BattleController>();
    });
    const qv::Vec3 centre = model->CurrentBattleArena().Position;
    qv::InstantiateModel(Models().Load("models/props/Arena.glb"), world.CreateScene("Arena")).SetPosition(centre);
    auto& sun = world.CreateObject("Sun");
    sun.SetEulerAngles({48, 35, 0});
    sun.AddComponent<qv::Sun>();
    world.CreateObject("Environment").AddComponent<qv::Environment>();
    auto& camera = world.CreateObject("Camera");
    camera.SetPosition(centre + qv::Vec3(0, 7.5f, -11.5f));
    camera.LookAt(centre + qv::Vec3(0, 0.6f, 1.0f));
    camera.AddComponent<qv::Camera>().fovDegrees = 50;

    Dispatch(context, MonsterEvents::SpawnBadMonsters,
             BadMonstersTeamData({std::vector{T::Dragon, T::Spider, T::Mushroom}},
                                 {std::vector{MonsterSize::Medium, MonsterSize::Large, MonsterSize::Small}}));
    const std::vector<std::pair<T, MonsterSize>> squad{{T::Cat, MonsterSize::Small}, {T::Dog, MonsterSize::Medium}, {T::Bat, MonsterSize::Large}};
    for (size_t i = 0; i < squad.size(); ++i) SpawnGood(context, squad[i].first, 150 + 2.0f * i, 1, squad[i].second);
    Dispatch(context, LevelEvents::Loaded);
    for (const auto& [type, size] : squad) Hit(type);
    model->HeroDistance = 172;
    Dispatch(context, GameEvents::ArenaReached);
    for (int tick = 0; tick < 900 && journal.end() == std::find(journal.begin(), journal.end(), "Started"); ++tick) {
        popups.queue.clear();  // the squad upgrade is declined
        world.Tick();
    }
    ASSERT_NE(std::find(journal.begin(), journal.end(), "Started"), journal.end());
    // Mid-flight of the squad's first volley: every shot is aimed and in the air.
    Seconds(battle.BattleDelay + battle.MaxShotDelay + battle.RotationDuration + battle.ShotDelay + battle.ShotDuration * 0.3);
    const qv::Image shot = Shoot("battle.png");
    if (std::getenv("QV_SHOT_DIR")) {
        // More of the fight, to look at: the enemies' volley, and the end with the fallen greyed out.
        Seconds(battle.PauseDelay);
        Shoot("battle-2.png");
        for (int tick = 0; tick < 3600 && model->LevelState == LevelState::Battle; ++tick) world.Tick();
        Seconds(2);
        Shoot("battle-3.png");
    }
    // The fight lines stand where the camera looks: the middle of the picture is not sky.
    const uint8_t* middle = shot.PixelAt(shot.Width() / 2, shot.Height() / 2);
    const uint8_t* top = shot.PixelAt(shot.Width() / 2, shot.Height() - 2);
    EXPECT_NE(std::vector<uint8_t>(middle, middle + 3), std::vector<uint8_t>(top, top + 3));
}

}  // namespace
}  // namespace Game::test::monsters
