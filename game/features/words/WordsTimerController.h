#pragma once
// Starts each word and counts its time down: a word lives TotalHours from the local midnight of the day it
// began, and when its time is up the next word of the list begins, complete or not.
//
// The clock is the player's and may be moved either way. Moved forward past the word's end, the next word
// begins at the next frame and counts from today's midnight (days without play skip no word). Moved back
// before the word's start, the same word counts again from today's midnight: it keeps its letters and its
// prize, nothing is paid, and the countdown never runs longer than a word lives nor below zero.
//
// Lifetime: created with the controller tree; listens with High priority, so the first word exists before a
// letter is placed on the level's load.
#include "engine/core/GameEnvironment.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/extensions/DateTime.h"
#include "game/features/words/WordsModel.h"
#include "game/features/words/WordsService.h"

#include <cstdint>

namespace Game {

class WordsTimerController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    static constexpr int64_t SecondsInHour = 3600;

    WordsTimerController(WordsSettings& settings, WordsService& service, WordsModel& model, qv::GameEnvironment& environment);

    void Update(float deltaTime) override;
    /// Whole seconds left of the current word at the clock's now.
    int64_t SecondsLeft() const;

private:
    void OnLevelLoaded();
    void StartNewWord();
    /// Today's 00:00 in the player's zone, as an instant.
    Zelmo::DateTime TodayMidnight() const;

    WordsSettings& _settings;
    WordsService& _service;
    WordsModel& _model;
    qv::GameEnvironment& _environment;
    /// The word or its date changed since the count was last saved. The count itself follows from the date
    /// and the clock: saving it every second would write the store to the phone's storage once a second, so it
    /// is saved with the first count of a word and then with the model's other changes.
    bool _countUnsaved = true;
};

}  // namespace Game
