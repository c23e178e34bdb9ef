#pragma once
// Which kind of level a level number plays, which of that kind it is, and which authored level is built.
// Level number 0 is the first level; the interface shows the number plus one.
//
//     levels.Initialize();
//     LevelType type = levels.GetLevelType(levelNumber);
//     const LevelData& level = levels.GetLevelData(levelNumber);   // throws when the type has no level
#include "game/foundation/datatypes/LevelData.h"

namespace Game {

class ILevelsService {
public:
    virtual ~ILevelsService() = default;
    /// Builds the level bundles; call once, before anything else.
    virtual void Initialize() = 0;
    /// Throws std::logic_error naming the level when its type has no bundle or no level to play.
    virtual const LevelData& GetLevelData(int level) const = 0;
    virtual bool IsFirstCycle(int level, LevelType type) const = 0;
    virtual LevelType GetLevelType(int level) const = 0;
    /// How many levels of `type` come before this one.
    virtual int GetLevelIndex(int level, LevelType type) const = 0;
    virtual int GetRegularLevelsCycle() const = 0;
    /// Entry `index` of the authored list of `type` (the developer panel's jumps), or null when there is none.
    virtual const LevelData* FindLevelOfType(LevelType type, int index) const {
        (void)type;
        (void)index;
        return nullptr;
    }
};

}  // namespace Game
