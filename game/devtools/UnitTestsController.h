#pragma once
// Dumps for a developer who wants to see the game's sequences at a glance: the first 500 levels, the order
// in which monsters unlock over play, and the next hundred daily words. Nothing calls them; a developer does, from a debugger or a test.
// Everything goes to the log as warnings, so the console shows it.
#include "framework/core/Controller.h"
#include "game/features/words/WordsModel.h"
#include "game/features/words/WordsService.h"
#include "game/foundation/services/ILevelsService.h"
#include "game/foundation/services/MonstersService.h"

namespace Game {

class UnitTestsController : public Zelmo::Controller {
public:
    /// Levels simulated at most before RunMonstersTest gives up (an unlock that never progresses).
    static constexpr int MaxSimulatedLevels = 10000;

    UnitTestsController(MonstersService& monsters, ILevelsService& levels, WordsService& words, WordsModel& wordsModel);

    /// "LEVEL n: type, Index: i, ID: id" for the levels 1 to 500.
    void PrintLevels() const;
    /// Plays the unlocks from level 0 until none is locked; changes the monsters' state.
    void RunMonstersTest();
    /// Moves the daily word on a hundred times, logging each; changes the words' state.
    void PrintWords();

private:
    void OnStateLoaded() {}

    MonstersService& _monsters;
    ILevelsService& _levels;
    WordsService& _words;
    WordsModel& _wordsModel;
};

}  // namespace Game
