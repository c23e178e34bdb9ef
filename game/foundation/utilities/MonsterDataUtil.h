#pragma once
// Fills a monster type's authored records from its models (an authoring step). The game reads those records
// as authored and never rewrites them, so at run time this does nothing.
namespace Game {

struct MonsterSettingsData;

class MonsterDataUtil {
public:
    static void Fill(MonsterSettingsData& /*data*/) {}
};

}  // namespace Game
