/*
 * Holds the bar's points and sprite library, and turns a bad index, a destroyed point or an
 * unknown sprite name into an exception that names it.
 */
#include "game/ui/hud/LevelsProgressView.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game {

void LevelsProgressView::SetParts(const std::vector<LevelsProgressPointView*>& points, qv::ui::SpriteLibrary* sprites) {
    _points.assign(points.begin(), points.end());
    _sprites = sprites;
}

LevelsProgressPointView& LevelsProgressView::GetPoint(int index) const {
    // The negative check comes first, as the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= _points.size())
        throw std::out_of_range(fmt::format("the progress bar has no point {} (it has {})", index, _points.size()));
    auto* point = _points[static_cast<size_t>(index)].Get();
    if (!point) throw std::out_of_range(fmt::format("the progress bar's point {} is gone", index));
    return *point;
}

const qv::ui::Sprite& LevelsProgressView::Sprite(const std::string& name) const {
    // A view without a library fails the same way as an unknown name.
    if (!_sprites || !_sprites->Has(name))
        throw std::invalid_argument(fmt::format("the progress bar has no sprite '{}'", name));
    return _sprites->Get(name);
}

}  // namespace Game
