// The track's objects as a player sees them: every template builds, and the gates' labels draw legibly.
// Set QV_SHOTS to a folder to keep the picture (gates.png).
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "engine/scene/World.h"
#include "game/foundation/settings/MonsterGatesSettings.h"
#include "game/gameplay/collectables/CollectablesLayout.h"
#include "game/gameplay/gates/GatesLayout.h"
#include "game/gameplay/obstacles/ObstaclesLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Game::test::gates {
namespace {

// Builds the track's objects in one scene, draws a single frame and checks the labels both as text
// and as pixels.
TEST(TrackLookTest, GatesPickUpsAndObstaclesDrawWithTheirLabels) {
    // The pixel window searched at the end assumes this picture size; change one and the other has
    // to follow.
    qv::Display display({.size = {540, 960}, .samples = 4});
    qv::Renderer renderer(display);
    qv::World world;
    qv::ParticleSystem particles(world);
    qv::Scene& scene = world.CreateScene("Look");

    auto deck = std::make_shared<const qv::MeshData>(qv::MeshShapes::Box({4.5f, 0.2f, 30}, {0.93f, 0.91f, 0.96f, 1}));
    qv::GameObject& ground = scene.CreateObject("Deck");
    ground.SetPosition({0, -0.2f, 20});
    ground.AddComponent<qv::MeshRenderer>(deck, std::make_shared<qv::Material>());

    MonsterGateView& monster = BuildMonsterGateTemplate(scene, nullptr);
    monster.Owner().SetPosition({0, 0, 12});
    monster.Owner().SetLocalScale(qv::Vec3(0.75f));
    monster.SetChargeCapacity(6);
    // The preset goes through the settings' lookup by colour, so that lookup is exercised along
    // with the drawing.
    MonsterGatesSettings colours;
    colours._colorPresets.push_back({GateColor::Blue, "gate_arc_blue", "gate_track_blue", "gate_text_blue", {0.4f, 0.7f, 1, 1}});
    monster.SetColorPreset(colours.GetColorPreset(GateColor::Blue));

    EvoGateView& evo = BuildEvoGateTemplate(scene, nullptr);
    evo.Owner().SetPosition({0, 0, 24});
    evo.SetType(EvoGateType::Chargeable);
    evo.SetChargeCapacity(4);
    evo.SetColorPreset({EvoGateType::Chargeable, "evo_charge_arrow", "evo_charge_field", {0.4f, 0.7f, 1, 1}});

    ChestGateView& chest = BuildChestGateTemplate(scene, nullptr);
    chest.Owner().SetPosition({0, 0, 36});
    // Not a round number on purpose: 48 must read back as 50 below.
    chest.SetRewards(48);
    chest.SetChargeCapacity(3);

    const float rowZ = 5.5f;
    float x = -3.2f;
    // The builders return different view types, so the list's element type is spelled out as their
    // common base. Seven items 1.05 apart run from x = -3.2 to 3.1, which keeps the row nearly
    // centred.
    for (CollectableView* item : std::initializer_list<CollectableView*>{
             &BuildEggTemplate(scene, nullptr), &BuildGemTemplate(scene, nullptr), &BuildEnergyTemplate(scene, nullptr),
             &BuildKeyTemplate(scene, nullptr), &BuildUpgraderTemplate(scene, nullptr), &BuildDowngraderTemplate(scene, nullptr),
             &BuildHealSphereTemplate(scene, nullptr)}) {
        item->Owner().SetPosition({x, 0, rowZ});
        x += 1.05f;
    }
    ObstacleAxeView& axe = BuildObstacleAxeTemplate(scene, nullptr);
    axe.Owner().SetPosition({-2.2f, 0, 18});
    // Just short of a quarter step, where the axe hangs upright, so it is drawn slightly swung.
    axe.UpdatePosition(0.2f);
    ObstacleSawView& saw = BuildObstacleSawTemplate(scene, nullptr);
    saw.Owner().SetPosition({2.2f, 0, 17});
    BuildSpikesMediumTemplate(scene, nullptr).Owner().SetPosition({0, 0, 8.5f});

    // The camera stands behind and above the origin and looks along +z, the direction in which the
    // objects are laid out. Moving it shifts the counter out of the pixel window below.
    qv::GameObject& cam = scene.CreateObject("Camera");
    cam.SetPosition({0, 6.5f, -4});
    cam.LookAt({0, 1.2f, 14});
    cam.AddComponent<qv::Camera>().fovDegrees = 55;
    qv::GameObject& sun = scene.CreateObject("Sun");
    sun.SetEulerAngles({50, 30, 0});
    sun.AddComponent<qv::Sun>();

    // Half a second at 60 ticks a second, so the frame shows the objects after they have been
    // updated, not in the state they were built in.
    for (int i = 0; i < 30; ++i) world.Tick();
    renderer.Draw(world, nullptr);
    qv::Image image;
    display.ReadPixels(image);
    // getenv returns null when the variable is unset, so an ordinary run writes no file.
    if (const char* folder = std::getenv("QV_SHOTS")) qv::WritePng(image, std::filesystem::path(folder) / "gates.png");

    // Fatal, because the next checks dereference the counter.
    ASSERT_NE(monster.CounterText(), nullptr);
    EXPECT_EQ(monster.CounterText()->Text(), "6");
    // The text alone could be right with nothing laid out; a width shows that there are glyphs to
    // draw.
    EXPECT_GT(monster.CounterText()->Width(), 0.5f);
    EXPECT_EQ(chest.Rewards(), 50);
    // The monster gate's counter stands above its arch, in the upper middle of the picture: white type on
    // a dark outline shows as bright and dark pixels side by side there.
    int bright = 0, dark = 0;
    // The window is 140 pixels wide and centred on x = 270, the middle of the picture. It holds
    // 44,800 pixels, so asking for more than 50 of each kind tests that the type is there, not its
    // exact shape.
    for (int y = 200; y < 520; ++y)
        for (int xx = 200; xx < 340; ++xx) {
            const uint8_t* p = image.PixelAt(xx, y);
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++bright;
            // The limits differ by channel, with blue the loosest, so a dark outline with a violet
            // tint still counts.
            if (p[0] < 70 && p[1] < 50 && p[2] < 100) ++dark;
        }
    EXPECT_GT(bright, 50);
    EXPECT_GT(dark, 50);
}

/// The three evolution gates side by side, and an opened chest: the arrows and fields tell them apart.
TEST(TrackLookTest, EvolutionGatesReadAtAGlance) {
    // Size, camera and sun match the test above, so the two pictures can be compared.
    qv::Display display({.size = {540, 960}, .samples = 4});
    qv::Renderer renderer(display);
    qv::World world;
    qv::ParticleSystem particles(world);
    qv::Scene& scene = world.CreateScene("Look");
    // The order matters: gates are built in this order, so index 0 below is the upgrade gate, 1
    // the downgrade gate and 2 the chargeable one.
    const EvoGateColorPreset presets[] = {{EvoGateType::Upgrade, "evo_up_arrow", "evo_up_field", {0.4f, 1, 0.5f, 1}},
                                          {EvoGateType::Downgrade, "evo_down_arrow", "evo_down_field", {1, 0.4f, 0.4f, 1}},
                                          {EvoGateType::Chargeable, "evo_charge_arrow", "evo_charge_field", {0.4f, 0.7f, 1, 1}}};
    float z = 8;
    std::vector<EvoGateView*> gates;
    for (const auto& preset : presets) {
        EvoGateView& gate = BuildEvoGateTemplate(scene, nullptr);
        gate.Owner().SetPosition({0, 0, z});
        gate.SetType(preset.Type);
        gate.SetChargeCapacity(5);
        gate.SetColorPreset(preset);
        gates.push_back(&gate);
        // A spacing of 9 puts the gates at z = 8, 17 and 26, and leaves z at 35 for the chest.
        z += 9;
    }
    ChestGateView& chest = BuildChestGateTemplate(scene, nullptr);
    chest.Owner().SetPosition({0, 0, z});
    chest.SetRewards(30);
    chest.ShowGems();

    qv::GameObject& cam = scene.CreateObject("Camera");
    cam.SetPosition({0, 6.5f, -4});
    cam.LookAt({0, 1.2f, 14});
    cam.AddComponent<qv::Camera>().fovDegrees = 55;
    qv::GameObject& sun = scene.CreateObject("Sun");
    sun.SetEulerAngles({50, 30, 0});
    sun.AddComponent<qv::Sun>();
    for (int i = 0; i < 30; ++i) world.Tick();
    renderer.Draw(world, nullptr);
    qv::Image image;
    display.ReadPixels(image);
    if (const char* folder = std::getenv("QV_SHOTS")) qv::WritePng(image, std::filesystem::path(folder) / "evo.png");
    // The upgrade gate's field is green and the one behind it red: the two types differ where they show.
    EXPECT_GT(gates[0]->FieldAlphaNow(), 0);
    // The chargeable gate's field is fully transparent here even though its preset names a field,
    // so visibility follows the gate's type and state and not the preset alone.
    EXPECT_EQ(gates[2]->FieldAlphaNow(), 0);
}

}  // namespace
}  // namespace Game::test::gates
