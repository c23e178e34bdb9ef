#pragma once
// The authoring scene's services for the tools placed in it: the keyboard, a picture of the scene through
// its camera, the models, and the project folder the tools write their pictures into.
//
//     qv::AuthoringStage stage{world, input, display, renderer, models, "content"};
//     maker.SetStage(&stage);               // every tool of the scene reads its keys and writes through it
//     stage.WritePng(stage.Capture(), "Media/Textures/Canvas/Hats/BallCap.png");   // folders made as needed
//
// Lifetime: holds everything by reference; the program that builds the scene owns them and outlives it.
#include "engine/assets/ModelLoader.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Game::Authoring {

class AuthoringStage {
public:
    AuthoringStage(qv::World& world, qv::Input& input, qv::Display& display, qv::Renderer& renderer, qv::ModelCache& models,
                   std::filesystem::path dataFolder)
        : _world(world), _input(input), _display(display), _renderer(renderer), _models(models), _dataFolder(std::move(dataFolder)) {}

    qv::World& World() const { return _world; }
    qv::Input& Input() const { return _input; }
    qv::ModelCache& Models() const { return _models; }
    /// The project's data folder: every path a tool writes is below it.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    qv::IVec2 ScreenSize() const { return _display.Size(); }

    /// Draws the scene as it stands and reads the whole picture back.
    qv::Image Capture();
    /// Writes `image` as PNG to DataFolder() / `relative`, making its folders; returns the full path.
    std::filesystem::path WritePng(const qv::Image& image, const std::filesystem::path& relative);
    /// Every file written so far, in order.
    const std::vector<std::filesystem::path>& Written() const { return _written; }

private:
    qv::World& _world;
    qv::Input& _input;
    qv::Display& _display;
    qv::Renderer& _renderer;
    qv::ModelCache& _models;
    std::filesystem::path _dataFolder;
    std::vector<std::filesystem::path> _written;
};

}  // namespace Game::Authoring
