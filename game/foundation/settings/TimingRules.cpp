/*
 * Compares durations that lie in different settings records, which no single record's own check
 * can see. Each rule runs only when the container has every record it needs, and reports through a
 * reader made for the file that is to blame.
 */
#include "game/foundation/settings/TimingRules.h"

#include "game/foundation/settings/BattleSettings.h"
#include "game/foundation/settings/GameLoopSettings.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/settings/SettingsContainer.h"

#include <fmt/format.h>

namespace Game {

void CheckTimingAcrossFiles(const SettingsContainer& settings) {
    if (settings.Has<BattleSettings>()) {
        const auto& battle = settings.Get<BattleSettings>();
        // This reader is made from the file's path just to report the failure below; the values
        // compared come from the record already loaded.
        qv::RecordReader battleFile(settings.FileOf(BattleSettings::kRecordName).string());
        // The comparison is strict: with a ShotDelay of 0.5 and a ShotDuration of 0.3, a
        // HeroLoosingDelay of 0.8 fails and 0.9 passes.
        battleFile.Require(battle.HeroLoosingDelay > battle.ShotDelay + battle.ShotDuration, "HeroLoosingDelay",
                           fmt::format("must outlast the enemies' shot, ShotDelay + ShotDuration ({:g} s)",
                                       battle.ShotDelay + battle.ShotDuration));
    }
    if (settings.Has<MonstersSettings>() && settings.Has<GameLoopSettings>()) {
        const auto& monsters = settings.Get<MonstersSettings>();
        const auto& loop = settings.Get<GameLoopSettings>();
        qv::RecordReader monstersFile(settings.FileOf(MonstersSettings::kRecordName).string());
        // Seconds until the squad is fully grey. A delay of 1 and a duration of 0.5 give 1.5, so
        // both fail delays must be above 1.5.
        const float grey = monsters.DesaturateDelay + monsters.DesaturateDuration;
        // The creative levels' quick fail shows no battle: only the levels that fight are held to it.
        for (const auto& [name, delay] : {std::pair{"FailDelay", loop.FailDelay}, std::pair{"BossFailDelay", loop.BossFailDelay}})
            monstersFile.Require(grey < delay, "DesaturateDuration",
                                 fmt::format("DesaturateDelay + DesaturateDuration ({:g} s) must end before {} of {}.json ({:g} s)",
                                             grey, name, GameLoopSettings::kRecordName, delay));
    }
}

}  // namespace Game
