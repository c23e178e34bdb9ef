#pragma once
// Rules of the battle's and the level's timing that span two settings files, checked as the settings are read.
//
//     CheckTimingAcrossFiles(settings);   // after every settings file is read
//
// Each failure is a qv::RecordError naming the file, the field and the rule.

namespace Game {

class SettingsContainer;

/// The hero falls only once the enemies' shot has landed (`HeroLoosingDelay` above `ShotDelay` +
/// `ShotDuration`), and a beaten squad has turned grey before a level with a battle fails
/// (`DesaturateDelay` + `DesaturateDuration` below `FailDelay` and `BossFailDelay`).
void CheckTimingAcrossFiles(const SettingsContainer& settings);

}  // namespace Game
