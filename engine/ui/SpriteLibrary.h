#pragma once
// The baked interface sprites: assets/sprites/NAME.png, with 9-slice borders from assets/sprites/slices.json.
//
//     qv::ui::SpriteLibrary sprites;                     // reads slices.json once
//     button.SetSprite(sprites.Get("button_green"));     // sliced when the kit gave it borders
//
// Sprites are loaded on first use and shared. A missing or broken file throws naming it; nothing is replaced.
// Their pixels live in the renderer's textures once drawn (see Image::reloadFrom), not in this library.
#include "engine/ui/Sprite.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv::ui {

class SpriteLibrary {
public:
    /// `folder` holds the PNGs and slices.json; by default the assets folder's sprites/.
    explicit SpriteLibrary(std::filesystem::path folder = {});

    const Sprite& Get(const std::string& name);
    bool Has(const std::string& name) const;
    /// The images loaded so far, in name order; it grows with each new name Get loads.
    std::vector<ImagePtr> Loaded() const;
    size_t LoadedCount() const { return _loaded.size(); }

private:
    std::filesystem::path _folder;
    std::map<std::string, Vec4> _borders;
    std::map<std::string, Sprite> _loaded;
};

}  // namespace qv::ui
