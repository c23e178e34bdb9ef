#include "game/foundation/datatypes/LevelsBundle.h"

namespace Game {

LevelsBundle::LevelsBundle(std::span<const LevelData> levels, int loopStep) : _levels(levels), _loopStep(loopStep) {
    for (const LevelData& level : _levels)
        if (!level.IsTutorial) _loop.push_back(&level);
}

const LevelData* LevelsBundle::GetLevel(int index) const {
    if (index < 0) return nullptr;
    if (static_cast<size_t>(index) < _levels.size()) return &_levels[static_cast<size_t>(index)];
    if (_loop.empty()) return nullptr;
    // 64-bit product: a long career times a large step must not overflow into a negative index.
    const int64_t loopCount = static_cast<int64_t>(_loop.size());
    int64_t loopIndex = (static_cast<int64_t>(index) - static_cast<int64_t>(_levels.size())) * _loopStep % loopCount;
    if (loopIndex < 0) loopIndex += loopCount;  // a negative step walks the loop backwards
    return _loop[static_cast<size_t>(loopIndex)];
}

}  // namespace Game
