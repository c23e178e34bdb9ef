#pragma once
// Where the vector-animation exporter reads its movie and writes its frames: the movie's path, the default
// folder of the sprites it cuts, and the sprites by name.
//
//     settings.InputSwfPath();    // "/work/project/Art/hud.swf", absolute
//     settings.OutputJsonPath();  // "/work/project/Art/hud.json"
#include "engine/serialization/Record.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Game::Authoring {

struct SwfSpriteData {
    std::string Name;
    std::string Folder;
    QV_FIELDS(SwfSpriteData, Name, Folder);

    SwfSpriteData() = default;
    /// Keeps the name; the folder is filled in by the exporter from the folder asset.
    SwfSpriteData(std::string name, const std::filesystem::path& folderAsset) : Name(std::move(name)) { (void)folderAsset; }
};

struct SwfExporterSettings {
    std::string _inputSwfPath;
    std::string _defaultFolder;
    std::vector<SwfSpriteData> _sprites;
    QV_FIELDS(SwfExporterSettings, _inputSwfPath, _defaultFolder, _sprites);

    std::filesystem::path InputSwfPath() const { return std::filesystem::absolute(_inputSwfPath); }
    std::filesystem::path OutputJsonPath() const { return std::filesystem::absolute(_inputSwfPath).replace_extension(".json"); }
    const std::string& DefaultFolder() const { return _defaultFolder; }
    const std::vector<SwfSpriteData>& Sprites() const { return _sprites; }
};

}  // namespace Game::Authoring
