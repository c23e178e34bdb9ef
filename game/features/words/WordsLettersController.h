#pragma once
// Stands the word's next letter on some levels and counts it once the level is left for the next one.
//
// Whether a level shows a letter is decided on its load from the level number alone, so reloading a level
// gives the same answer: the first level of the feature always does; a level before it, a complete word and a
// level with no letter place never do; any other shows one with LetterSpawnChance. A letter touched by the
// hero or a monster vanishes with a sparkle and counts at the level's clear, so a letter taken in a failed
// attempt stands again after the restart and has to be taken again.
//
// When a new word begins during a level, a letter touched before it does not count for the new word, and a
// letter still standing turns into the new word's first letter.
//
// Lifetime: created with the controller tree; registers the letter pool with the objects factory, which
// files the copies under the level's letter place and takes them back at every clear.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/features/words/WordsLetterView.h"
#include "game/features/words/WordsModel.h"
#include "game/features/words/WordsService.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/TemplatesSettings.h"
#include "game/gameplay/gates/ObjectsFactory.h"
#include "game/gameplay/level/PlaceholderViews.h"

namespace Game {

class WordsLettersController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    WordsLettersController(WordsService& service, LetterPlaceholderView& placeholder, WordsSettings& settings,
                           PlayerStateData& player, WordsModel& model, ObjectsFactory& objects, TemplatesSettings& templates);

    void Update(float deltaTime) override;
    /// Whether the level of this number shows a letter, for the current state of the word.
    bool ShouldShowLetter(int levelNumber) const;
    /// The letter of the last level that had one; null before the first.
    WordsLetterView* Letter() const { return _view.Get(); }
    bool IsLetterCollected() const { return _isLetterCollected; }

private:
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnLevelClear();
    void OnTimerReset();
    void OnLetterTriggered();
    void StopListening();

    WordsService& _service;
    LetterPlaceholderView& _placeholder;
    WordsSettings& _settings;
    PlayerStateData& _player;
    WordsModel& _model;
    ObjectsFactory& _objects;
    bool _isLetterCollected = false;
    qv::Handle<WordsLetterView> _view;
    bool _listening = false;
};

}  // namespace Game
