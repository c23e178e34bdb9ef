/*
 * Turns a command line into a running scene with one tool in it. RunAuthoring parses the options,
 * builds the engine objects and the stage that refers to them, and has BuildAuthoringScene add a
 * sun and the chosen tool. Control then goes to PlayKeys when keys were given, or to a window loop
 * until quit. Both advance through Step, and the tools share the one stage, whose list of written
 * paths is printed at the end. Bad options and failed tools arrive as exceptions and become the
 * exit code.
 */
#include "tools/authoring/AuthoringScene.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/ModelInstance.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Sun.h"
#include "engine/scene/GameObject.h"
#include "engine/serialization/Record.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "tools/authoring/MonsterPreviewMakers.h"
#include "tools/authoring/PlacementCommands.h"
#include "tools/authoring/ScreenshotMaker.h"
#include "tools/authoring/SkinPreviewMaker.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace Game::Authoring {

namespace {

// Returns the camera so that a caller can replace these defaults, as BuildSceneTool does with an
// opaque background.
qv::Camera& PlaceCamera(qv::Scene& scene, qv::Vec3 from, qv::Vec3 at, float fov) {
    qv::GameObject& object = scene.CreateObject("Camera");
    object.SetPosition(from);
    object.LookAt(at);
    auto& camera = object.AddComponent<qv::Camera>();
    camera.fovDegrees = fov;
    camera.nearClip = 0.05f;
    camera.clear = qv::CameraClear::Color;
    // A portrait is cut out by its plain background.
    camera.clearColor = {0, 0, 0, 0};
    return camera;
}

/// The monsters' settings, read once for the program's life from the assets folder.
MonstersSettings& Monsters() {
    // Later calls return the same settings object, so a pointer taken from here stays good after
    // the scene is built.
    static std::unique_ptr<SettingsContainer> settings;
    if (!settings) {
        settings = std::make_unique<SettingsContainer>(qv::AssetPath("settings"));
        settings->Read<MonstersSettings>();
    }
    return settings->Get<MonstersSettings>();
}

std::vector<SkinPreviewMaker::HatTemplate> HatTemplates(AuthoringStage& stage) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(qv::AssetPath("models/hats"), error))
        if (entry.path().extension() == ".glb") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting keeps the order of the hats the same
    // from run to run.
    std::sort(files.begin(), files.end());
    std::vector<SkinPreviewMaker::HatTemplate> hats;
    for (const auto& file : files) {
        const std::string relative = "models/hats/" + file.filename().string();
        // The function captures this pointer and a copy of the path, since it runs after the
        // loop's locals are gone. The model cache must therefore outlive the templates.
        qv::ModelCache* models = &stage.Models();
        hats.push_back({file.stem().string() + "_HatPrefab",
                        [models, relative](qv::GameObject& parent) -> qv::GameObject& { return qv::InstantiateModel(models->Load(relative), parent); }});
    }
    return hats;
}

void BuildSceneTool(AuthoringStage& stage, qv::Scene& scene, const AuthoringOptions& options) {
    PlaceCamera(scene, {0, 60, -150}, {0, 10, 60}, 40).clearColor = {0.75f, 0.86f, 1.0f, 1};
    auto& city = scene.CreateObject("City").AddComponent<CityComponent>();
    city.GridSize = 12;
    city.Generate();
    auto& cloud = scene.CreateObject("Sphere");
    cloud.SetPosition({0, 40, 0});
    // One mesh is shared by all 24 balls, while each gets a material of its own.
    auto ball = std::make_shared<qv::MeshData>(qv::MeshShapes::Sphere(1.5f, {1, 0.85f, 0.3f, 1}));
    std::vector<qv::GameObject*> balls;
    for (int i = 0; i < 24; ++i) {
        qv::GameObject& child = cloud.CreateChild(fmt::format("Ball{}", i));
        auto& renderer = child.AddComponent<qv::MeshRenderer>();
        renderer.SetMesh(ball);
        renderer.SetMaterial(std::make_shared<qv::Material>());
        balls.push_back(&child);
    }
    auto& sphere = cloud.AddComponent<SphereMaker>();
    sphere.SetChildren(balls);
    sphere.SetRadius(20);
    // Places the balls once, so the children and the radius must be set before it. With radius 20
    // around a centre at height 40, the balls lie between heights 20 and 60.
    sphere.MakeOn();
    auto& shot = scene.CreateObject("Screenshot").AddComponent<ScreenshotMaker>();
    shot.SetStage(&stage);
    shot.SetName(options.Name);
    shot.SetResolutionPrefix(options.ResolutionPrefix);
}

}  // namespace

// The tool's name is checked by falling through the branches, so an unknown one throws only after
// the sun was created. The type is looked at only for the two monster tools.
void BuildAuthoringScene(AuthoringStage& stage, const AuthoringOptions& options) {
    qv::Scene& scene = stage.World().ActiveScene();
    qv::GameObject& sun = scene.CreateObject("Sun");
    sun.SetEulerAngles({50, 150, 0});
    sun.AddComponent<qv::Sun>();

    if (options.Tool == "monsters" || options.Tool == "monsters-small") {
        const auto type = qv::EnumFromName<MonsterType>(options.Type);
        // Unknown is a real enumerator and would pass the name lookup, so it is refused
        // separately.
        if (!type || *type == MonsterType::Unknown) throw std::invalid_argument("--type " + options.Type + ": no such monster type");
        qv::Camera& camera = PlaceCamera(scene, {0, 1.3f, 9}, {0, 1.0f, 0}, 30);
        // Placed inactive: a tool starts when its object activates, once it has what it needs.
        qv::GameObject& root = scene.CreateObject("Preview");
        root.SetActive(false);
        MonsterPreviewMakerBase* maker = nullptr;
        if (options.Tool == "monsters")
            maker = &root.AddComponent<MonsterPreviewMaker>();
        else
            maker = &root.AddComponent<MonsterPreviewSmallMaker>();
        // The maker's OnCreate throws without a stage and settings, so both are set while the
        // object is inactive. SetType at this point only stores the type; the bodies are built on
        // creation.
        maker->SetStage(&stage);
        maker->SetCamera(&camera);
        maker->SetSettings(&Monsters());
        maker->SetType(*type);
        root.SetActive(true);
        return;
    }
    if (options.Tool == "hats") {
        qv::Camera& camera = PlaceCamera(scene, {0, 0.55f, 2.8f}, {0, 0.1f, 0}, 28);
        qv::GameObject& root = scene.CreateObject("Hats");
        root.SetActive(false);
        auto& maker = root.AddComponent<SkinPreviewMaker>();
        maker.SetStage(&stage);
        maker.SetCamera(&camera);
        maker.SetTemplates(HatTemplates(stage));
        root.SetActive(true);
        return;
    }
    if (options.Tool == "scene") {
        BuildSceneTool(stage, scene, options);
        return;
    }
    throw std::invalid_argument("--tool " + options.Tool + ": one of monsters, monsters-small, hats, scene");
}

// Input is applied first so that keys injected or received since the last step are seen by the
// tools in this tick.
void Step(AuthoringStage& stage) {
    stage.Input().Apply();
    stage.World().Tick();
}

// Runs one tick plus two for each key, so D,D,Space takes seven. The tick after each key-up
// separates repeated keys: without it the second D would not read as a new press.
void PlayKeys(AuthoringStage& stage, const std::vector<std::string>& keys) {
    Step(stage);  // the tools start
    for (const std::string& key : keys) {
        stage.Input().InjectKeyDown(key);
        Step(stage);
        stage.Input().InjectKeyUp(key);
        Step(stage);
    }
}

// A repeated option replaces the earlier value, except --keys, which appends. --assets takes
// effect during parsing, by setting the assets root for the program.
AuthoringOptions ParseAuthoringOptions(int argc, char** argv) {
    AuthoringOptions options;
    // Takes i by reference and moves it onto the value, so the loop's own increment then goes to
    // the next option.
    auto value = [&](int& i, std::string_view flag) -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(std::string(flag) + ": needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--tool") options.Tool = value(i, arg);
        else if (arg == "--out") options.DataFolder = value(i, arg);
        else if (arg == "--type") options.Type = value(i, arg);
        else if (arg == "--name") options.Name = value(i, arg);
        else if (arg == "--no-prefix") options.ResolutionPrefix = false;
        else if (arg == "--assets") qv::SetAssetsRoot(value(i, arg));
        else if (arg == "--size") {
            const std::string text = value(i, arg);
            int w = 0, h = 0;
            const size_t x = text.find('x');
            // For 540x960, x is 3: the width is read from the characters before it and the height
            // from those after. A missing x, an empty or overflowing number and a size below 1 all
            // end in the same message.
            if (x == std::string::npos || std::from_chars(text.data(), text.data() + x, w).ec != std::errc() ||
                std::from_chars(text.data() + x + 1, text.data() + text.size(), h).ec != std::errc() || w < 1 || h < 1)
                throw std::invalid_argument("--size " + text + ": must be WxH, such as 540x960");
            options.Size = {w, h};
        } else if (arg == "--keys") {
            const std::string text = value(i, arg);
            size_t start = 0;
            // For D,Space the first pass takes D and sets start to 2; the second finds no comma,
            // takes the rest and stops. The test for the last key follows the push, so that key is
            // kept. An empty key, as in D,,A or after a trailing comma, is refused.
            for (size_t comma = text.find(','); ; comma = text.find(',', start)) {
                const std::string key = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (key != "D" && key != "A" && key != "Space")
                    throw std::invalid_argument("--keys: '" + key + "' is not D, A or Space");
                options.Keys.push_back(key);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else {
            throw std::invalid_argument("unknown option " + std::string(arg));
        }
    }
    return options;
}

int RunAuthoring(int argc, char** argv) {
    try {
        const AuthoringOptions options = ParseAuthoringOptions(argc, argv);
        qv::World world{1};
        qv::AnimationSystem animation(world);
        qv::Input input;
        qv::DisplayOptions displayOptions;
        displayOptions.title = "Quillavex authoring";
        displayOptions.size = options.Size;
        displayOptions.resizable = false;
        qv::Display display(displayOptions);
        qv::Renderer renderer(display);
        qv::ModelCache models;
        // The stage keeps references to the objects above, so it is declared after them and
        // destroyed before them.
        AuthoringStage stage(world, input, display, renderer, models, options.DataFolder);
        BuildAuthoringScene(stage, options);
        if (!options.Keys.empty()) {
            PlayKeys(stage, options.Keys);
        } else {
            for (bool open = true; open;) {
                SDL_Event event;
                // The whole event queue is drained before the tick, so Step applies everything
                // that arrived. A quit event still lets the current tick and frame finish.
                while (SDL_PollEvent(&event)) {
                    if (event.type == SDL_QUIT) open = false;
                    input.HandleSdlEvent(&event);
                }
                Step(stage);
                renderer.Draw(world, nullptr);
                display.Present();
            }
        }
        // Reached only when nothing threw; after an exception the paths already written are not
        // listed.
        for (const auto& path : stage.Written()) std::cout << path.string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "authoring: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace Game::Authoring
