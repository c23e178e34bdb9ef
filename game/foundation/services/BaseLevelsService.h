#pragma once
#include "game/foundation/datatypes/LevelsBundle.h"
#include "game/foundation/services/ILevelsService.h"
#include "game/foundation/settings/LevelsLoopSettings.h"
#include "game/foundation/settings/LevelsSettings.h"

#include <optional>

namespace Game {

/// The bundles of the five playable level types; subclasses decide types and indices.
/// Lifetime: holds the settings by reference; their lists must not change size after Initialize.
class BaseLevelsService : public ILevelsService {
public:
    explicit BaseLevelsService(const LevelsSettings& settings) : _settings(settings) {}

    void Initialize() override;
    const LevelData& GetLevelData(int level) const override;
    bool IsFirstCycle(int level, LevelType type) const override;
    const LevelData* FindLevelOfType(LevelType type, int index) const override;

protected:
    const LevelsSettings& _settings;

private:
    const LevelsBundle& Bundle(LevelType type, int level) const;
    std::optional<LevelsBundle> _regular, _bonus, _creative, _boss, _gym;
};

class DefaultLevelsService : public BaseLevelsService {
public:
    DefaultLevelsService(const LevelsSettings& settings, const DefaultLevelsLoopSettings& loop)
        : BaseLevelsService(settings), _loop(loop) {}

    LevelType GetLevelType(int level) const override;
    int GetLevelIndex(int level, LevelType type) const override;
    int GetRegularLevelsCycle() const override;

private:
    const DefaultLevelsLoopSettings& _loop;
};

class AdvancedLevelsService : public BaseLevelsService {
public:
    AdvancedLevelsService(const LevelsSettings& settings, const AdvancedLevelsLoopSettings& loop)
        : BaseLevelsService(settings), _loop(loop) {}

    LevelType GetLevelType(int level) const override;
    /// Throws std::logic_error on an empty cycle: the settings check forbids an empty SecondCycle.
    int GetLevelIndex(int level, LevelType type) const override;
    int GetRegularLevelsCycle() const override;

private:
    const AdvancedLevelsLoopSettings& _loop;
};

}  // namespace Game
