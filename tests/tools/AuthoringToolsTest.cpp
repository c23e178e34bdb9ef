// The authoring tools in their scene, driven by the keys they read: which monster and hat they show, the
// names of the pictures they write, and the placement commands' geometry.
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/ImageLoader.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "tools/authoring/AuthoringScene.h"
#include "tools/authoring/MonsterPreviewMakers.h"
#include "tools/authoring/PlacementCommands.h"
#include "tools/authoring/ScreenshotMaker.h"
#include "tools/authoring/SkinPreviewMaker.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace Game::Authoring::test {
namespace {

// The table pins both ends of the ring: Bat steps back to Wind and Wind steps on to Bat. Wind and
// Tidehorn both go forward to Bat, so Tidehorn lies outside the ring. A start from outside lands
// on an end by direction, Bat for +1 and Wind for -1.
TEST(AuthoringNames, MonsterTypesCycleThroughTheFirstThirtyOne) {
    struct Case {
        MonsterType from;
        int step;
        MonsterType to;
    };
    for (Case c : {Case{MonsterType::Snake, +1, MonsterType::Spider}, {MonsterType::Bat, -1, MonsterType::Wind},
                   {MonsterType::Wind, +1, MonsterType::Bat}, {MonsterType::Tidehorn, +1, MonsterType::Bat},
                   {MonsterType::Mindwraith, -1, MonsterType::Wind}})
        EXPECT_EQ(StepPreviewType(c.from, c.step), c.to) << qv::EnumName(c.from) << " " << c.step;
}

TEST(AuthoringNames, PicturesAreNamedAfterTheirCopyOrTheScreen) {
    // "_HatPrefab" is ten characters long, and those ten are what the picture name loses.
    EXPECT_EQ(SkinPictureName("BallCap_HatPrefab"), "BallCap.png");
    // Names no longer than the cut keep every character.
    EXPECT_EQ(SkinPictureName("Cap"), "Cap.png");
    // Exactly as long as the ending removed above. Cutting here would leave an empty name, so the
    // limit itself counts as too short to cut.
    EXPECT_EQ(SkinPictureName("0123456789"), "0123456789.png");
    EXPECT_EQ(SkinPictureName(""), ".png");
    // The flag adds the screen size in front, width before height. Without it the size is ignored.
    EXPECT_EQ(ScreenshotName("shot", true, {1080, 1920}), "1080x1920_shot.png");
    EXPECT_EQ(ScreenshotName("shot", false, {1080, 1920}), "shot.png");
}

TEST(PlacementCommands, TheCityGridTakesItsClipPlaneAndSurvivesAGridOfOne) {
    qv::World world{1};
    auto& city = world.CreateObject("City").AddComponent<CityComponent>();
    city.Spacing = 10, city.ClipPlane = 40, city.GridSize = 8;
    // The 7 is one less than the grid size of 8. 800 / 7 is 114.29, rounded to 114 before the
    // division by 10, so the expected size is 10 + 11.4 = 21.4.
    EXPECT_FLOAT_EQ(city.PatternSize(), 10 + 114.0f / 10);  // 800 / 7 rounds to 114
    EXPECT_EQ(city.PatternGrid(), 2);
    city.GridSize = 1;
    // A grid of one would turn that divisor of 7 into zero, so the size has to fall back to a
    // plain 10.
    EXPECT_FLOAT_EQ(city.PatternSize(), 10);
    EXPECT_EQ(city.PatternGrid(), 1);
    ASSERT_TRUE(city.Generate());
    EXPECT_EQ(city.Owner().GetComponent<qv::MeshRenderer>()->Mesh()->positions.size(), 20u);  // one box: four walls and a roof
    // A spacing of zero is refused through the return value, so callers of Generate have to check
    // it.
    city.Spacing = 0;
    EXPECT_FALSE(city.Generate());
}

TEST(PlacementCommands, TheSphereMakerPutsChildrenOnOrInsideItsRadius) {
    qv::World world{1};
    auto& root = world.CreateObject("Sphere");
    // Plain pointers to objects that were created under the root; the vector does not own them.
    std::vector<qv::GameObject*> children;
    for (int i = 0; i < 40; ++i) children.push_back(&root.CreateChild(fmt::format("C{}", i)));
    auto& sphere = root.AddComponent<SphereMaker>();
    sphere.SetChildren(children);
    sphere.SetRadius(4);
    sphere.MakeOn();
    for (auto* child : children) EXPECT_NEAR(glm::length(child->LocalPosition()), 4, 1e-4f);
    sphere.MakeInside();
    // Starts at the radius, so a MakeInside that left every child on the shell would keep it near
    // 4 and fail the 3.9 check below.
    float nearest = 4;
    for (auto* child : children) {
        EXPECT_LE(glm::length(child->LocalPosition()), 4 + 1e-4f);
        nearest = std::min(nearest, glm::length(child->LocalPosition()));
    }
    EXPECT_LT(nearest, 3.9f);  // inside, not all on the shell
}

struct AuthoringScene : ::testing::Test {
    // The process id keeps test runs that go on at the same time apart. Tests within one process
    // share the folder, which is why it is emptied both before and after each.
    std::filesystem::path out = std::filesystem::temp_directory_path() / fmt::format("qv-authoring-{}", ::getpid());
    qv::World world{1};
    qv::AnimationSystem animation{world};
    qv::Input input;
    // Display, renderer and stage wait for SetUp, so a skipped test never opens a display. Members
    // are destroyed in reverse order, so the stage goes before the objects it was built on.
    std::unique_ptr<qv::Display> display;
    std::unique_ptr<qv::Renderer> renderer;
    qv::ModelCache models;
    std::unique_ptr<AuthoringStage> stage;

    void SetUp() override {
        if (!std::filesystem::exists(qv::AssetPath("models/hats"))) GTEST_SKIP() << "no baked assets";
        std::filesystem::remove_all(out);
        display = std::make_unique<qv::Display>(qv::DisplayOptions{.size = {270, 480}});
        renderer = std::make_unique<qv::Renderer>(*display);
        stage = std::make_unique<AuthoringStage>(world, input, *display, *renderer, models, out);
    }
    void TearDown() override { std::filesystem::remove_all(out); }

    // Searches the scene that is active at the time of the call, so build the authoring scene
    // first. Callers check for null before they use the result.
    template <class T>
    T* Find() {
        qv::Scene& scene = world.ActiveScene();
        return scene.FindComponent<T>(true);
    }
};

TEST_F(AuthoringScene, TheMonsterMakerStepsWithDAndAAndSavesItsPortraitOnSpace) {
    AuthoringOptions options;
    options.Tool = "monsters";
    options.Type = "Wind";
    BuildAuthoringScene(*stage, options);
    PlayKeys(*stage, {"D", "D", "A"});
    auto* maker = Find<MonsterPreviewMaker>();
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->Type(), MonsterType::Bat);  // Wind, then Bat, Bird and back
    EXPECT_EQ(maker->Owner().ChildCount(), 3u);  // old bodies go at the end of their tick
    PlayKeys(*stage, {"Space"});
    ASSERT_EQ(stage->Written().size(), 1u);
    // The file name carries the type in lower case, so Bat gives bat_preview.png.
    EXPECT_EQ(stage->Written()[0], out / "Resources/Monsters/Sprites/bat_preview.png");
    qv::Image picture = qv::LoadPng(stage->Written()[0]);
    EXPECT_EQ(picture.Width(), 270);
    EXPECT_EQ(picture.Height(), 480);
}

TEST_F(AuthoringScene, TheHatMakerWrapsBothWaysAndNamesItsPictureAfterTheHat) {
    AuthoringOptions options;
    options.Tool = "hats";
    BuildAuthoringScene(*stage, options);
    PlayKeys(*stage, {"A"});  // from the first back to the last
    auto* maker = Find<SkinPreviewMaker>();
    ASSERT_NE(maker, nullptr);
    // Read before the next keys move the maker. An index above zero proves there are at least two
    // hats, without which the wrap would show nothing.
    const int last = maker->Index();
    EXPECT_GT(last, 0);
    // D wraps from the last hat to the first before Space saves, so the picture belongs to index
    // 0.
    PlayKeys(*stage, {"D", "Space"});
    EXPECT_EQ(maker->Index(), 0);
    ASSERT_EQ(stage->Written().size(), 1u);
    EXPECT_EQ(stage->Written()[0].parent_path(), out / "Media/Textures/Canvas/Hats");
    EXPECT_EQ(stage->Written()[0].filename().string(), SkinPictureName(maker->Skin()->Name()));
    EXPECT_TRUE(std::filesystem::file_size(stage->Written()[0]) > 0);
}

TEST_F(AuthoringScene, TheScreenshotKeyWritesTheScreenSizedPicture) {
    AuthoringOptions options;
    options.Tool = "scene";
    options.Name = "shot";
    BuildAuthoringScene(*stage, options);
    PlayKeys(*stage, {"Space"});
    ASSERT_EQ(stage->Written().size(), 1u);
    // 270x480 is the display size chosen in SetUp.
    EXPECT_EQ(stage->Written()[0], out / "270x480_shot.png");
}

}  // namespace
}  // namespace Game::Authoring::test
