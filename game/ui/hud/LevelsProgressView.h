#pragma once
// The level-progress bar between levels: a row of level points around the current level, joined by a
// track, with the special levels' own badges.
//
//     LevelsProgressView& bar = BuildLevelsProgressView(headsUp, sprites);   // hidden
//     bar.GetPoint(2).SetNumber(12);
//     bar.Sprite("point_boss");             // a point sprite by name, from the kit's library
//
// Passive: the levels progress controller fills and shows it. Lifetime: the points are checked handles.
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/foundation/components/HidableObject.h"
#include "game/ui/hud/LevelsProgressPointView.h"

#include <string>
#include <vector>

namespace qv {
class GameObject;
}

namespace Game {

class LevelsProgressView : public HidableObject {
public:
    /// Points left to right; `sprites` resolves the settings' sprite names.
    void SetParts(const std::vector<LevelsProgressPointView*>& points, qv::ui::SpriteLibrary* sprites);

    size_t PointsCount() const { return _points.size(); }
    /// Throws std::out_of_range past the last point.
    LevelsProgressPointView& GetPoint(int index) const;
    /// Throws std::invalid_argument naming the sprite when the kit has none of that name.
    const qv::ui::Sprite& Sprite(const std::string& name) const;

private:
    std::vector<qv::Handle<LevelsProgressPointView>> _points;
    qv::ui::SpriteLibrary* _sprites = nullptr;
};

/// Below the level ribbon at the top middle of `parent`, with `points` points. Hidden.
LevelsProgressView& BuildLevelsProgressView(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, int points = 5);

}  // namespace Game
