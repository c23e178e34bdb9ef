/*
 * Renders the world into an image and writes images below the data folder, remembering each path
 * for the list of written files.
 */
#include "tools/authoring/AuthoringStage.h"

#include "engine/render/Display.h"

#include <stdexcept>

namespace Game::Authoring {

qv::Image AuthoringStage::Capture() {
    _renderer.Draw(_world, nullptr);
    qv::Image image;
    _display.ReadPixels(image);
    return image;
}

std::filesystem::path AuthoringStage::WritePng(const qv::Image& image, const std::filesystem::path& relative) {
    const std::filesystem::path path = _dataFolder / relative;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw std::runtime_error(path.parent_path().string() + ": cannot create the folder: " + error.message());
    qv::WritePng(image, path);
    // Recorded last, so a folder that cannot be created throws before its path is listed.
    _written.push_back(path);
    return path;
}

}  // namespace Game::Authoring
