#pragma once
// Development builds only, with the settings' debug mode. Command or control + W counts a letter and opens
// "Win" as if the level were won; alt + W counts a letter and moves on to the next level.
#include "engine/input/Input.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/words/WordsService.h"
#include "game/foundation/models/GameModel.h"

namespace Game {

class WordsDebugController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    WordsDebugController(WordsSettings& settings, WordsService& service, Zelmo::IPopupsManager& popups, GameModel& model,
                         qv::Input& input)
        : _settings(settings), _service(service), _popups(popups), _model(model), _input(input) {}

    void Update(float deltaTime) override;

private:
    WordsSettings& _settings;
    WordsService& _service;
    Zelmo::IPopupsManager& _popups;
    GameModel& _model;
    qv::Input& _input;
    bool _cmdPressed = false;
    bool _altPressed = false;
};

}  // namespace Game
