#pragma once
// The levels of one level type in play order: the authored list once, then its non-tutorial levels in a
// loop that steps `loopStep` entries at a time.
//
//     Game::LevelsBundle regular(settings.RegularLevels, 3);
//     const LevelData* level = regular.GetLevel(indexAmongRegular);   // null only when nothing can loop
//
// Lifetime: holds pointers into the authored list, which must outlive the bundle and not change size.
#include "game/foundation/datatypes/LevelData.h"

#include <span>
#include <vector>

namespace Game {

class LevelsBundle {
public:
    LevelsBundle(std::span<const LevelData> levels, int loopStep);

    /// The authored entry while `index` is below the authored count; then the looped entry. Null when every
    /// level is a tutorial and the authored list is exhausted, or for a negative index.
    const LevelData* GetLevel(int index) const;
    /// True while `index` is below the authored count, tutorial levels included.
    bool IsFirstCycle(int index) const { return index >= 0 && static_cast<size_t>(index) < _levels.size(); }
    size_t Count() const { return _levels.size(); }
    size_t LoopCount() const { return _loop.size(); }

private:
    std::span<const LevelData> _levels;
    int _loopStep;
    std::vector<const LevelData*> _loop;
};

}  // namespace Game
