#include "tools/authoring/ScreenshotMaker.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Game::Authoring {

std::string ScreenshotName(const std::string& name, bool resolutionPrefix, qv::IVec2 screen) {
    return resolutionPrefix ? fmt::format("{}x{}_{}.png", screen.x, screen.y, name) : name + ".png";
}

std::filesystem::path ScreenshotMaker::Save() {
    const std::string file = ScreenshotName(_name, _resolutionPrefix, _stage->ScreenSize());
    const std::filesystem::path path = _stage->WritePng(_stage->Capture(), file);
    qv::Log::Info("{} saved.", file);
    return path;
}

}  // namespace Game::Authoring
