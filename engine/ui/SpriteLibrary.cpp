/*
 * Loads PNG sprites by name on demand and keeps them as long as the library lives. The constructor
 * reads the border table once, so Get can attach borders as it builds each sprite. Get fills the
 * map that Has and Loaded consult.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ImageLoader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace qv::ui {

SpriteLibrary::SpriteLibrary(std::filesystem::path folder)
    : _folder(folder.empty() ? AssetPath("sprites") : std::move(folder)) {
    const auto file = _folder / "slices.json";
    std::ifstream in(file);
    if (!in) return;  // a kit without sliced sprites
    try {
        auto json = nlohmann::json::parse(in);
        for (auto& [name, b] : json.items())
            _borders[name] = Vec4(b.at("left").get<float>(), b.at("bottom").get<float>(), b.at("right").get<float>(),
                                  b.at("top").get<float>());
    } catch (const std::exception& e) {
        // Rethrown with the path in front; one entry lacking a side fails the whole constructor.
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

bool SpriteLibrary::Has(const std::string& name) const {
    // Looks only for the file without decoding it, so Get can still throw after a true.
    return _loaded.count(name) || std::filesystem::exists(_folder / (name + ".png"));
}

const Sprite& SpriteLibrary::Get(const std::string& name) {
    if (auto it = _loaded.find(name); it != _loaded.end()) return it->second;
    const std::filesystem::path file = _folder / (name + ".png");
    auto image = std::make_shared<Image>(LoadPng(file));
    image->name = "sprites/" + name;
    image->referenceScale = true;
    // Only renderers read a sprite's pixels: they free them once uploaded, and read the file again if need be.
    image->reloadFrom = file.string();
    Sprite sprite(std::move(image));
    if (auto b = _borders.find(name); b != _borders.end()) sprite.border = b->second;
    // Stored only after loading succeeds, so a name that threw is tried again. Map nodes do not
    // move, so references returned earlier survive later insertions.
    return _loaded.emplace(name, std::move(sprite)).first->second;
}

std::vector<ImagePtr> SpriteLibrary::Loaded() const {
    std::vector<ImagePtr> images;
    images.reserve(_loaded.size());
    for (const auto& [name, sprite] : _loaded) images.push_back(sprite.image);
    return images;
}

}  // namespace qv::ui
